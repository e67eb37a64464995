// A static web server for the browser build, on a free port of the loopback address,
// serving as a common static host does: the brotli or gzip copy beside a file
// (FILE.br, FILE.gz, which scripts/build-web.sh writes) to a browser that accepts it,
// and an ETag for each, so that the browser asks whether its own copy is still
// current (and gets "304 Not Modified", with no body, when it is).
import crypto from 'node:crypto';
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
  '.rec': 'application/octet-stream',
};

// The copies a server may hand out for a file, best first.
const encodings = [
  { name: 'br', ext: '.br' },
  { name: 'gzip', ext: '.gz' },
];

// The encoded copy of `file` that `accepted` (an Accept-Encoding header) allows, if one
// is there and no older than the file itself.
async function encodedCopy(file, accepted) {
  const allowed = new Set(String(accepted ?? '').split(',').map((e) => e.split(';')[0].trim()));
  const made = (await fs.stat(file)).mtimeMs;
  for (const { name, ext } of encodings) {
    if (!allowed.has(name)) continue;
    const copy = await fs.stat(file + ext).catch(() => null);
    if (copy?.isFile() && copy.mtimeMs >= made) return { name, file: file + ext };
  }
  return null;
}

// The answer to `request` from the files of `root` (no listing, nothing outside it):
// { status, headers, body, encoding }.
export async function answer(root, request, { compressed = true } = {}) {
  const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = path.join(root, name);
  try {
    if (!file.startsWith(root + path.sep) || !(await fs.stat(file)).isFile()) throw new Error('no file');
    const copy = compressed ? await encodedCopy(file, request.headers['accept-encoding']) : null;
    const body = await fs.readFile(copy?.file ?? file);
    const tag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 20)}"`;
    const headers = {
      'content-type': types[path.extname(file)] ?? 'application/octet-stream',
      'cache-control': 'no-cache',
      etag: tag,
      vary: 'Accept-Encoding',
    };
    if (copy) headers['content-encoding'] = copy.name;
    if (request.headers['if-none-match'] === tag) return { name, status: 304, headers, body: Buffer.alloc(0) };
    headers['content-length'] = body.length;
    return { name, status: 200, headers, body, encoding: copy?.name ?? 'identity' };
  } catch {
    return { name, status: 404, headers: {}, body: Buffer.alloc(0) };
  }
}

// Serves the files of `dir`; resolves to { url, requests, sent, close() }: `requests`
// names each path asked for, in order, and `sent` says what went back for each
// ({ name, status, encoding }).
export async function serve(dir) {
  const root = path.resolve(dir);
  const requests = [];
  const sent = [];
  const server = http.createServer(async (request, response) => {
    requests.push(path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    const { name, status, headers, body, encoding } = await answer(root, request);
    sent.push({ name, status, encoding });
    response.writeHead(status, headers);
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    sent,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Copies the browser build's files into `dir`, for a test that serves them with files
// of its own beside them or changes them. The compressed copies come after their
// files, so that they are no older.
export function copyBuild(dir) {
  const from = process.env.KESTRAV_WEB_DIR;
  const copy = (f) => /\.(br|gz)$/.test(f);
  for (const f of readdirSync(from).sort((a, b) => copy(a) - copy(b)))
    if (statSync(path.join(from, f)).isFile()) copyFileSync(path.join(from, f), path.join(dir, f));
}
