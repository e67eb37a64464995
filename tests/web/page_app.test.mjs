// The page as a web app: its title and icon, installable as chromium judges it, playing
// offline after one visit, and small enough to load quickly.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';

import { startBrowser } from './lib/browser.mjs';
import { look, note, openGame, startPlay, waitFor, waitUntil } from './lib/game_page.mjs';
import { copyBuild, serve } from './lib/server.mjs';
import { pageSuite } from './lib/suite.mjs';

const suite = pageSuite();

// The files the service worker keeps: the page's every file.
function pageFiles() {
  const worker = fs.readFileSync(path.join(process.env.KESTRAV_WEB_DIR, 'kestrav-sw.js'), 'utf8');
  const list = worker.match(/FILES = \[([^\]]*)\]/)[1];
  return [...list.matchAll(/'([^']+)'/g)].map((m) => m[1]).concat('kestrav-sw.js');
}

// A PNG's size from its header, fetched by the page.
const fetchedPngSize = (page, url) =>
  look(page, async (u) => {
    const bytes = new DataView(await (await fetch(u)).arrayBuffer());
    return bytes.getUint32(0) === 0x89504e47 ? [bytes.getUint32(16), bytes.getUint32(20)] : null;
  }, url);

test('the title names the game; the icon and the manifest\'s icons are the game\'s, at their sizes', async () => {
  const page = await openGame(suite.browser, suite.server.url);
  assert.match(await page.title(), /KESTRAVONDEL!/);
  const icon = await look(page, () => document.querySelector('link[rel="icon"]').href);
  assert.deepEqual(await fetchedPngSize(page, icon), [192, 192]);
  const manifest = await look(page, async () => (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
  assert.equal(manifest.name, 'KESTRAVONDEL!');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'any');
  for (const size of [192, 512]) {
    const entry = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
    assert.ok(entry, `a ${size} px icon in the manifest`);
    assert.deepEqual(await fetchedPngSize(page, new URL(entry.src, suite.server.url).href), [size, size]);
  }
  await page.close();
});

test('chromium lists no installability errors', async () => {
  const page = await openGame(suite.browser, suite.server.url);
  const cdp = await page.createCDPSession();
  // The manifest and its icons are read after the page has loaded.
  const errors = async () => (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
  await waitUntil('no installability errors', errors, (e) => e.length === 0, 30);
  await page.close();
});

test('after one visit, a reload with the network off reaches play', async () => {
  const page = await openGame(suite.browser, suite.server.url);
  await startPlay(page);
  const kept = () =>
    look(page, async () => {
      const registration = await navigator.serviceWorker.ready;
      return { worker: registration.active?.state ?? null, caches: (await caches.keys()).length };
    });
  await waitUntil('the page\'s files kept', kept, ({ worker, caches }) => worker === 'activated' && caches > 0);
  await page.setOfflineMode(true);
  try {
    await page.reload();
    const status = await startPlay(page);
    console.log(`offline: ${status}`);
    assert.ok(await look(page, () => navigator.serviceWorker.controller !== null), 'the worker answered');
  } finally {
    await page.setOfflineMode(false);
  }
  await page.close();
});

test('a first visit asks for the game\'s code at once, not after the worker, and each file comes over the network once, compressed', async () => {
  const server = await serve(process.env.KESTRAV_WEB_DIR);
  const chromium = await startBrowser();
  try {
    const page = await openGame(chromium.browser, server.url);
    await startPlay(page);
    const kept = () =>
      look(page, async () => ({ caches: (await caches.keys()).length, controlled: navigator.serviceWorker.controller !== null }));
    await waitUntil('the page\'s files kept', kept, ({ caches, controlled }) => caches > 0 && controlled);
    const asked = server.requests.join(' ');
    const first = (file) => server.requests.indexOf(`/${file}`);
    for (const file of ['kestrav.js', 'kestrav.wasm'])
      assert.ok(first(file) >= 0 && first(file) < first('kestrav-sw.js'), `${file} asked for before the worker: ${asked}`);
    for (const file of pageFiles()) {
      const bodies = server.sent.filter((s) => s.name === `/${file}` && s.status === 200);
      assert.equal(bodies.length, 1, `${file} sent once: ${JSON.stringify(server.sent)}`);
      if (!file.endsWith('.png')) assert.match(bodies[0].encoding, /^(br|gzip)$/, `${file} compressed`);
    }
    await page.close();
  } finally {
    await chromium.close();
    await server.close();
  }
});

test('a newer version stored while the page is open: a note offers to load it', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-version-'));
  const server = await serve(dir);
  const chromium = await startBrowser();
  try {
    copyBuild(dir);
    const page = await openGame(chromium.browser, server.url);
    await startPlay(page);
    await waitFor('the worker serving the page', () => look(page, () => navigator.serviceWorker.controller !== null));
    assert.equal(await note(page, 'update'), null, 'no note for the version first stored');
    const worker = path.join(dir, 'kestrav-sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/kestravondel-[0-9a-f]+/, 'kestravondel-0123456789abcdef'));
    await look(page, async () => (await navigator.serviceWorker.getRegistration()).update());
    assert.equal(await waitFor('the note', () => note(page, 'update')), 'A new version of the game has been stored: Load it');
    await page.close();
  } finally {
    await chromium.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the page\'s files stay under 250 KB compressed', () => {
  let total = 0;
  for (const file of pageFiles()) {
    const packed = zlib.gzipSync(fs.readFileSync(path.join(process.env.KESTRAV_WEB_DIR, file)), { level: 9 }).length;
    console.log(`${file}: ${packed} bytes compressed`);
    total += packed;
  }
  console.log(`together: ${total} bytes compressed`);
  assert.ok(total < 250 * 1024, `${total} bytes compressed`);
});
