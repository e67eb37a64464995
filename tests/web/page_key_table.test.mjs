// The player's settings in the page, as its storage keeps them: the key lines move the
// keys as in the window (x fires, F2 saves, and x still types "x" into a name), a bad
// line is said on the page with the rest standing; at 50 % the game runs half as fast;
// the touch controls' size, how much is seen and side, each way up its own.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { canvasRows, frameCount, look, note, openGame, startPlay, waitFor } from './lib/game_page.mjs';
import { pageSuite, sleep } from './lib/suite.mjs';

const suite = pageSuite();

// A script for the page to run before its own: its storage holding these settings alone.
const stored = (settings) =>
  ['localStorage.clear();']
    .concat(Object.entries(settings).map(([name, value]) =>
      `localStorage.setItem(${JSON.stringify(`kestrav-${name}`)}, ${JSON.stringify(value)});`))
    .join('\n');

// Waits for the frame loop to run: play, past the level's announcement.
async function playing(page) {
  await startPlay(page);
  await waitFor('the first frames', async () => (await frameCount(page)) > 0, 60);
}

// The first of the top rows that holds `text`, or undefined.
const rowWith = async (page, text) => (await canvasRows(page, 1, 2, 3, 4)).find((row) => row.includes(text));

test('the key lines in the page\'s storage move the keys, a bad one said', async () => {
  const page = await openGame(suite.browser, suite.server.url, {
    hook: { frames: [] },
    before: stored({ keys: 'key x = space\nkey blue = space\nkey f2 = s' }),
  });
  await playing(page);
  assert.match(await note(page, 'message'), /line 2, "key blue = space": no key named "blue"/);
  await page.keyboard.press('x');
  await waitFor('the shot x fired counted', async () => /\/\s*1\b/.test((await canvasRows(page, 1))[0]));
  await page.keyboard.press('F2');
  await waitFor('the name asked for', () => rowWith(page, 'What is your name?'));
  await page.keyboard.type('xx');
  await waitFor('the name typed as it is', async () =>
    /What is your name\? +xx( |$)/.test((await rowWith(page, 'What is your name?')) ?? ''));
  await page.close();
});

// Frames a second over two seconds of play at `speed` percent.
async function frameRate(speed) {
  const page = await openGame(suite.browser, suite.server.url, { hook: { frames: [] }, before: stored({ speed }) });
  await playing(page);
  const [start, frames] = [Date.now(), await frameCount(page)];
  await sleep(2000);
  const rate = ((await frameCount(page)) - frames) / ((Date.now() - start) / 1000);
  await page.close();
  return rate;
}

test('at 50 % speed the game\'s frames come half as often', async () => {
  const [full, half] = [await frameRate('100'), await frameRate('50')];
  console.log(`frames a second: ${full.toFixed(1)} at 100 %, ${half.toFixed(1)} at 50 %`);
  assert.ok(half / full > 0.3 && half / full < 0.7, 'not about half as many');
});

// The touch controls' boxes, and how much of them is seen.
const controls = (page) =>
  look(page, () => {
    const box = (id) => {
      const r = document.querySelector(id).getBoundingClientRect();
      return { left: r.left, height: r.height };
    };
    return {
      fire: box('[aria-label="Fire"]'),
      moves: box('#moves'),
      actions: box('#actions'),
      seen: Number(getComputedStyle(document.getElementById('moves')).opacity),
    };
  });

test('the touch controls\' size, how much is seen and their side are the player\'s, each way up its own', async () => {
  const phone = (width, height) => ({ width, height, hasTouch: true, isMobile: true });
  const plain = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915), before: stored({}) });
  await waitFor('the question', async () => (await canvasRows(plain, 1))[0].startsWith('Do you need'));
  const usual = await controls(plain);
  await plain.close();
  const page = await openGame(suite.browser, suite.server.url, {
    viewport: phone(412, 915),
    before: stored({ 'pad-size-portrait': '1.5', 'pad-seen-portrait': '0.5', 'pad-side-portrait': 'right' }),
  });
  await waitFor('the question', async () => (await canvasRows(page, 1))[0].startsWith('Do you need'));
  const upright = await controls(page);
  assert.ok(upright.fire.height > usual.fire.height * 1.3, `larger: ${upright.fire.height} after ${usual.fire.height}`);
  assert.equal(upright.seen, 0.5);
  assert.ok(upright.moves.left > upright.actions.left, 'the steering on the right');
  await page.setViewport(phone(915, 412));
  await waitFor('across, the controls as they always were', async () => {
    const across = await controls(page);
    return across.seen === 1 && across.moves.left < across.actions.left;
  });
  await page.close();
});
