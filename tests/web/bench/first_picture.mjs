// One first visit after another on a fresh 412x915 phone with a 4x slower CPU, the page
// served as a common static host serves it (the brotli or gzip copy the browser
// accepts, tests/web/lib/server.mjs; or, with "plain", every file as it is) over a link
// as slow as Fast 3G (every request waits 562.5 ms, and all of them share 180,000
// bytes a second, the service worker's too). Prints, in milliseconds from the start
// of the navigation, when the first picture came (the question's poster) and when the
// game drew its own, how far the page moved before the player touched it (layout
// shift), and the bytes the link carried until then (scripts/bench-web-first-picture.sh).
import http from 'node:http';
import path from 'node:path';

import { startBrowser } from '../lib/browser.mjs';
import { answer } from '../lib/server.mjs';

const LATENCY_MS = 562.5;
const BYTES_PER_S = 180000;
const CHUNK = 8192;

const [dir, visits, how] = [path.resolve(process.argv[2]), Number(process.argv[3] ?? 3), process.argv[4] ?? 'compressed'];
if (how !== 'compressed' && how !== 'plain') throw new Error(`"${how}": neither "compressed" nor "plain"`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let linkFreeAt = 0;  // when the shared link has sent what it was given
let carried = 0;  // bytes of bodies sent
async function send(response, body) {
  for (let at = 0; at < body.length; at += CHUNK) {
    const piece = body.subarray(at, at + CHUNK);
    linkFreeAt = Math.max(Date.now(), linkFreeAt) + (piece.length / BYTES_PER_S) * 1000;
    await sleep(linkFreeAt - Date.now());
    response.write(piece);
    carried += piece.length;
  }
  response.end();
}
const server = http.createServer(async (request, response) => {
  await sleep(LATENCY_MS);
  const { status, headers, body } = await answer(dir, request, { compressed: how === 'compressed' });
  response.writeHead(status, headers);
  await send(response, body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/kestrav.html`;

console.log(`served ${how}`);
for (let visit = 1; visit <= visits; ++visit) {
  const chromium = await startBrowser();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 412, height: 915, hasTouch: true, isMobile: true });
    await page.emulateCPUThrottling(4);
    await page.evaluateOnNewDocument(() => {
      globalThis.kvShift = 0;
      new PerformanceObserver((list) => {
        for (const shift of list.getEntries()) if (!shift.hadRecentInput) globalThis.kvShift += shift.value;
      }).observe({ type: 'layout-shift', buffered: true });
    });
    carried = 0;
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const times = await page.waitForFunction(() => {
      const first = performance.getEntriesByName('first-contentful-paint')[0];
      const game = performance.getEntriesByName('kestrav-first-picture')[0];
      return first && game && { first: first.startTime, game: game.startTime, shift: globalThis.kvShift };
    }, { timeout: 120000, polling: 50 }).then((h) => h.jsonValue());
    console.log(`visit ${visit}: first picture ${times.first.toFixed(0)} ms, the game's own ${times.game.toFixed(0)} ms, ` +
      `layout shift ${times.shift.toFixed(3)}, ${carried} bytes carried`);
  } finally {
    await chromium.close();
  }
}
server.close();
