// One first visit after another on a fresh 412x915 phone with a 4x slower CPU, the page
// served without compression over a link as slow as Fast 3G (every request waits
// 562.5 ms, and all of them share 180,000 bytes a second, the service worker's too):
// when the first picture and the game's own first picture came, in milliseconds from
// the start of the navigation (scripts/bench-web-first-picture.sh).
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

import { startBrowser } from '../lib/browser.mjs';

const LATENCY_MS = 562.5;
const BYTES_PER_S = 180000;
const CHUNK = 8192;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

const [dir, visits] = [path.resolve(process.argv[2]), Number(process.argv[3] ?? 3)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let linkFreeAt = 0;  // when the shared link has sent what it was given
async function send(response, body) {
  for (let at = 0; at < body.length; at += CHUNK) {
    const piece = body.subarray(at, at + CHUNK);
    linkFreeAt = Math.max(Date.now(), linkFreeAt) + (piece.length / BYTES_PER_S) * 1000;
    await sleep(linkFreeAt - Date.now());
    response.write(piece);
  }
  response.end();
}
const server = http.createServer(async (request, response) => {
  await sleep(LATENCY_MS);
  const file = path.join(dir, path.basename(new URL(request.url, 'http://x').pathname));
  try {
    const body = await fs.readFile(file);
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream', 'content-length': body.length });
    await send(response, body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/kestrav.html`;

for (let visit = 1; visit <= visits; ++visit) {
  const chromium = await startBrowser();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 412, height: 915, hasTouch: true, isMobile: true });
    await page.emulateCPUThrottling(4);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const times = await page.waitForFunction(() => {
      const first = performance.getEntriesByName('first-contentful-paint')[0];
      const game = performance.getEntriesByName('kestrav-first-picture')[0];
      return first && game && { first: first.startTime, game: game.startTime };
    }, { timeout: 120000, polling: 50 }).then((h) => h.jsonValue());
    console.log(`visit ${visit}: first picture ${times.first.toFixed(0)} ms, the game's own ${times.game.toFixed(0)} ms`);
  } finally {
    await chromium.close();
  }
}
server.close();
