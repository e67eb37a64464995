// The window's own keys in the page: F10 pauses and goes on, F9 mutes, F12 downloads
// a picture of the game's screen; and the page's words when the game ends.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  frameCount, look, note, openGame, pauseBanner, pictureHash, pngRows, pngSize, rowStarting, startPlay, waitFor, waitUntil,
} from './lib/game_page.mjs';
import { pageSuite, sleep } from './lib/suite.mjs';

const suite = pageSuite();

const soundBlocks = (page) => look(page, () => kestravTest.sound.length);
const framesPast = (page, what, frames) => waitUntil(what, () => frameCount(page), (n) => n > frames);

test('F10 holds the picture, the frames and the sound still under PAUSED; F10 again lets them go on', async () => {
  const page = await openGame(suite.browser, suite.server.url, { hook: { sound: [] } });
  await startPlay(page);
  await waitUntil('sound blocks', () => soundBlocks(page), (n) => n > 0);
  await page.keyboard.press('F10');
  const banner = await waitFor('the PAUSED banner', () => pauseBanner(page));
  assert.ok(banner.yellow > 0 && banner.white > 0, `yellow letters in a white border: ${JSON.stringify(banner)}`);
  assert.deepEqual(banner.centre, [320, 240], 'centred on the picture');
  await sleep(300);
  const [frames, picture, blocks] = [await frameCount(page), await pictureHash(page), await soundBlocks(page)];
  await page.keyboard.press('ArrowRight');  // not the game's while paused
  await sleep(1500);
  assert.equal(await frameCount(page), frames, 'no frame while paused');
  assert.equal(await pictureHash(page), picture, 'the same picture while paused');
  assert.equal(await soundBlocks(page), blocks, 'no sound queued while paused');

  await page.keyboard.press('F10');
  await waitUntil('the banner gone', () => pauseBanner(page), (banner) => banner === null);
  await framesPast(page, 'frames again', frames + 30);
  assert.notEqual(await pictureHash(page), picture, 'the stars move again');
  assert.ok((await soundBlocks(page)) > blocks, 'the sound goes on');
  await page.close();
});

test('F9 stops the sound and F9 again lets it go on', async () => {
  const page = await openGame(suite.browser, suite.server.url, { hook: { sound: [] } });
  await startPlay(page);
  await waitUntil('sound blocks', () => soundBlocks(page), (n) => n > 0);
  await page.keyboard.press('F9');
  assert.equal(await waitFor('the note', () => note(page, 'flash')), 'Sound off (F9 turns it on)');
  await sleep(200);
  const [frames, blocks] = [await frameCount(page), await soundBlocks(page)];
  await framesPast(page, 'a second of play', frames + 60);
  assert.equal(await soundBlocks(page), blocks, 'no sound queued while muted');
  await page.keyboard.press('F9');
  await waitUntil('the sound queued again', () => soundBlocks(page), (n) => n > blocks);
  await page.close();
});

test('F12 downloads a PNG of the game screen at its own size', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-downloads-'));
  try {
    const page = await openGame(suite.browser, suite.server.url, { viewport: { width: 500, height: 500 } });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    const status = await startPlay(page);
    await page.keyboard.press('F12');
    const named = (f) => /^kestravondel-\d{4}-\d\d-\d\d-\d{6}\.png$/.test(f);
    const files = await waitUntil('the downloaded picture', () => fs.readdirSync(dir), (names) => names.some(named));
    const png = path.join(dir, files.find(named));
    await waitFor('the whole file', () => pngSize(png));
    assert.deepEqual(pngSize(png), { width: 640, height: 480 });
    assert.equal(pngRows(png, 1)[0].slice(0, 20), status.slice(0, 20), 'its status row as on the canvas');
    assert.match(await waitFor('the note', () => note(page, 'flash')), /^Picture saved as kestravondel-.*\.png$/);
    await page.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('quitting, the page says the game has ended and offers another', async () => {
  const page = await openGame(suite.browser, suite.server.url);
  await startPlay(page);
  await page.keyboard.press('q');
  assert.equal(await waitFor('the end', () => note(page, 'ended')), 'You have left the game. Play again Save recording');
  assert.equal(await look(page, () => document.activeElement.textContent), 'Play again');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  await rowStarting(page, 'the question again', 'Do you need');
  assert.equal(await note(page, 'ended'), null);
  await page.close();
});
