// A static web server for the browser build, on a free port of the loopback address.
import fs from 'node:fs/promises';
import { copyFileSync, readdirSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Serves the files of `dir` (no listing, nothing outside it); resolves to
// { url, requests, close() }, `requests` naming each path asked for, in order.
export async function serve(dir) {
  const root = path.resolve(dir);
  const requests = [];
  const server = http.createServer(async (request, response) => {
    const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    requests.push(name);
    const file = path.join(root, name);
    try {
      if (!file.startsWith(root + path.sep)) throw new Error('outside');
      const body = await fs.readFile(file);
      response.writeHead(200, {
        'content-type': types[path.extname(file)] ?? 'application/octet-stream',
        'cache-control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Copies the browser build's files into `dir`, for a test that serves them with files
// of its own beside them or changes them.
export function copyBuild(dir) {
  const from = process.env.KESTRAV_WEB_DIR;
  for (const f of readdirSync(from))
    if (statSync(path.join(from, f)).isFile()) copyFileSync(path.join(from, f), path.join(dir, f));
}
