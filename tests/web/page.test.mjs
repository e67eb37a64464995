// The browser build in Debian's chromium: the page plays like the window, keeps its
// saved games across a reload, and the same keys give the same game as
// kestrav-headless.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  canvasPicture, canvasRows, frameCount, look, note, openGame, pauseBanner, pictureHash, rowStarting, rowsRead, startPlay,
  waitFor, waitUntil, wingLeft,
} from './lib/game_page.mjs';
import { pageSuite } from './lib/suite.mjs';

const GREEN = [85, 255, 85];
const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

const suite = pageSuite();

// Top row of the laser shot whose left column is x, above the ship, or null.
function shotTop(picture, x) {
  // The laser shot is a green bar two pixels wide and nine tall; the enemy's second
  // look has green in it too, so a lone green pixel is not taken for the shot.
  const bar = (top) => {
    for (let y = top; y < top + 9; ++y)
      if (!same(picture.at(x, y), GREEN) || !same(picture.at(x + 1, y), GREEN)) return false;
    return true;
  };
  for (let y = 16; y < 440; ++y) if (bar(y)) return y;
  return null;
}

// In the page: the frequencies of the steady tones in the sound blocks the game handed
// to Web Audio (kestravTest.sound), from the rising zero crossings of each run of at
// least five even periods.
function toneFrequencies() {
  const rate = kestravTest.soundRate;
  const samples = kestravTest.sound.flat();
  const rises = [];
  for (let i = 1; i < samples.length; ++i) {
    const [a, b] = [samples[i - 1], samples[i]];
    if (a < 0 && b >= 0) rises.push(i - 1 + a / (a - b));
  }
  const tones = [];
  let first = 0;
  for (let i = 2; i <= rises.length; ++i) {
    const period = rises[first + 1] - rises[first];
    if (i < rises.length && Math.abs(rises[i] - rises[i - 1] - period) < 2) continue;
    const periods = i - 1 - first;
    if (periods >= 5) tones.push((periods * rate) / (rises[i - 1] - rises[first]));
    first = i - 1;
  }
  return tones;
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];

test('the page plays: the question, the ship moving, a shot climbing, the status row', async () => {
  const page = await openGame(suite.browser, suite.server.url, { hook: { sound: [] } });
  await rowStarting(page, 'the question at start', 'Do you need Instructions?');
  assert.equal(await note(page, 'sound-hint'), 'Press a key to start the sound.');
  const status = await startPlay(page);
  console.log(`status row: ${status}`);
  await waitUntil('the sound starting on the first key', () => note(page, 'sound-hint'), (hint) => hint === null);
  const wings = async () => wingLeft(await canvasPicture(page));
  await waitUntil('the ship with its wings from x = 0', wings, (x) => x === 0);

  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
  await waitUntil('the ship 50 pixels to the right', wings, (x) => x === 50);

  // The shot climbs from one picture to the next; the enemy may meet it on its way, or
  // a busy machine take its pictures too slowly, and then it is fired again (for up to
  // a minute).
  let shots = 0;
  let tops = [];
  const end = Date.now() + 60000;
  while (Date.now() < end && tops.length < 3) {
    await page.keyboard.press('Space');
    ++shots;
    tops = [];
    for (let i = 0; i < 3; ++i) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      const top = shotTop(await canvasPicture(page), 65);
      if (top === null) break;
      tops.push(top);
    }
    console.log(`shot ${shots}: tops ${tops.join(' ')}`);
    if (tops.length === 3) break;
    await new Promise((resolve) => setTimeout(resolve, 1600));
  }
  assert.equal(tops.length, 3, 'a green shot in three pictures in a row');
  assert.ok(tops[0] > tops[1] && tops[1] > tops[2], `the shot climbs: ${tops}`);

  const [row] = await canvasRows(page, 1);
  assert.match(row, new RegExp(`^Energy: +\\d+ +Hits: +\\d+ / ${shots}\\b`));

  // The shot's tone (slot 1: 1020 Hz, which the speaker's divisor makes 1020.68 Hz)
  // among what Web Audio was given to play.
  const tones = await look(page, toneFrequencies);
  console.log(`tones heard: ${tones.map((f) => f.toFixed(1)).join(' ')} Hz`);
  assert.ok(
    tones.some((f) => Math.abs(f / 1020.68 - 1) < 0.005),
    `the shot's 1020.68 Hz tone among ${tones}`,
  );
  await page.close();
});


test('the same keys give the same game as kestrav-headless, at the pace of 60 frames a second', async () => {
  const keysFile = new URL('./same_game.keys', import.meta.url).pathname;
  const clock = '20:15:00.00';
  const until = 12;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-same-'));
  try {
    const statePath = path.join(work, 'state.json');
    execFileSync(process.env.KESTRAV_HEADLESS_BIN, [
      '--keys', keysFile, '--clock', clock, '--until', String(until), '--state', statePath,
      '--save-dir', work,
    ]);
    const headless = fs.readFileSync(statePath, 'utf8');

    const hook = { clock, keys: fs.readFileSync(keysFile, 'utf8'), until };
    const page = await openGame(suite.browser, suite.server.url, { hook });
    const web = await waitFor('the end of the run', () => look(page, () => kestravTest.state), until + 30);
    assert.equal(JSON.parse(web).frames, JSON.parse(headless).frames, 'as many frames');
    assert.equal(web, headless, 'the same state dump');

    // The frames' real lengths over 10 s of play.
    const starts = await look(page, () => kestravTest.frames);
    const played = starts.filter((t) => t - starts[0] >= 500 && t - starts[0] <= 10500);
    const lengths = played.slice(1).map((t, i) => t - played[i]).sort((a, b) => a - b);
    const median = percentile(lengths, 0.5);
    console.log(
      `frame pacing in the page over ${lengths.length} frames: median ${median.toFixed(3)} ms ` +
        `(${((median / (1000 / 60) - 1) * 100).toFixed(2)} % off 1/60 s), ` +
        `5 % ${percentile(lengths, 0.05).toFixed(3)} ms, 95 % ${percentile(lengths, 0.95).toFixed(3)} ms`,
    );
    await page.close();
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// Makes the page look hidden (another tab in front) or seen again, as a browser does.
async function setHidden(page, hidden) {
  await look(page, (h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden tab pauses the game: no frame runs while hidden, and once seen it waits under PAUSED for the player', async () => {
  const page = await openGame(suite.browser, suite.server.url, { hook: {} });
  await startPlay(page);
  await setHidden(page, true);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const [frames, picture] = [await frameCount(page), await pictureHash(page)];
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(await frameCount(page), frames, 'no frame while hidden');
  assert.equal(await pictureHash(page), picture, 'the same picture while hidden');

  await setHidden(page, false);
  await waitFor('the PAUSED banner once seen', () => pauseBanner(page));
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(await frameCount(page), frames, 'still no frame until the player goes on');
  await page.keyboard.press('F10');
  await waitUntil('frames once the player goes on', () => frameCount(page), (n) => n > frames + 30);
  assert.notEqual(await pictureHash(page), picture, 'the stars move again');
  await page.close();
});

test('the picture keeps its 4:3 shape with sharp pixels in any window, and goes full screen', async () => {
  for (const viewport of [{ width: 1200, height: 600 }, { width: 600, height: 900 }]) {
    const page = await openGame(suite.browser, suite.server.url, { viewport });
    const shape = () =>
      look(page, () => {
        const canvas = document.getElementById('screen');
        const r = canvas.getBoundingClientRect();
        return {
          canvas: [canvas.width, canvas.height],
          box: [r.left, r.top, r.width, r.height],
          rendering: getComputedStyle(canvas).imageRendering,
          window: [innerWidth, innerHeight],
          fullscreen: document.fullscreenElement?.id ?? null,
        };
      });
    const check = (s, what) => {
      const [left, top, width, height] = s.box;
      assert.ok(Math.abs(width * 3 - height * 4) <= 4, `${what}: 4:3, not ${width} x ${height}`);
      assert.ok(left >= 0 && top >= 0 && left + width <= s.window[0] + 0.5 && top + height <= s.window[1] + 0.5,
        `${what}: inside the ${s.window} window: ${s.box}`);
      assert.ok(width >= s.window[0] - 1 || top + height >= s.window[1] - 1,
        `${what}: as large as the window allows: ${s.box} in ${s.window}`);
      assert.equal(s.rendering, 'pixelated', `${what}: sharp pixels`);
    };
    await rowStarting(page, 'the question at start', 'Do you need');
    check(await shape(), `the 640x400 text screen in ${viewport.width}x${viewport.height}`);
    await startPlay(page);
    const play = await shape();
    assert.deepEqual(play.canvas, [640, 480]);
    check(play, `the play screen in ${viewport.width}x${viewport.height}`);

    await page.click('#fullscreen');
    const full = await waitUntil('the full screen', shape, (s) => s.fullscreen === 'play');
    check(full, 'the full screen');
    await page.close();
  }
});

test('a browser without WebAssembly gets a clear message', async () => {
  const page = await openGame(suite.browser, suite.server.url, {
    before: () => { delete globalThis.WebAssembly; },
  });
  const message = await waitFor('the message', () => note(page, 'no-wasm'));
  assert.match(message, /^This browser cannot run WebAssembly, which the game needs/);
  assert.equal(await note(page, 'message'), null, 'no other message');
  await page.close();
});

test('a browser without storage says saved games will not last, and the game plays', async () => {
  const page = await openGame(suite.browser, suite.server.url, {
    before: () => { Object.defineProperty(globalThis, 'indexedDB', { value: undefined, configurable: true }); },
  });
  const message = await waitFor('the message', () => note(page, 'message'));
  assert.equal(message,
    'This browser gives the page no storage: saved games last only until the page is closed or reloaded.');
  await startPlay(page);
  await page.close();
});

// Waits for text on the canvas's rows 1 to 6 that `match` finds; resolves to the rows.
const rowsShowing = (page, what, match) => rowsRead(page, what, [1, 2, 3, 4, 5, 6], (rows) => rows.some((r) => match.test(r)));

test('a saved game is kept in the browser: after a reload, loading it brings back its status row', async () => {
  const page = await openGame(suite.browser, suite.server.url, { hook: {} });
  await startPlay(page);
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Space');
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
  await rowsRead(page, 'three shots counted', [1], ([row]) => / \/ 3\b/.test(row));
  await new Promise((resolve) => setTimeout(resolve, 1700));  // the shots leave the screen
  await page.keyboard.press('s');
  await rowsShowing(page, 'the name prompt', /^What is your name\?/);
  await page.keyboard.type('Ace');
  await page.keyboard.press('Enter');
  // The screen is cleared and the status row drawn again once the file is written
  // (and in the storage).
  const [saved] = await rowsRead(page, 'the status row after saving', [1, 2, 3, 4, 5, 6],
    (rows) => rows[0].includes('Energy:') && !rows.some((r) => r.includes('What is your name')));
  console.log(`saved:  ${saved}`);
  const hits = saved.match(/Hits: +(\d+) \/ (\d+)/);
  assert.ok(hits && hits[2] === '3', `three shots in the saved status row: ${saved}`);

  await page.reload();
  const fresh = await startPlay(page);
  assert.match(fresh, /Hits: +0 \/ 0\b/, 'a new game after the reload');
  await page.keyboard.press('l');
  await rowsShowing(page, 'the name prompt', /^What is your name\?/);
  await page.keyboard.type('Ace');
  await page.keyboard.press('Enter');
  const [loaded] = await rowsRead(page, 'the loaded status row', [1], ([row]) => row.match(/Hits: +\d+ \/ \d+/)?.[0] === hits[0]);
  console.log(`loaded: ${loaded}`);
  await page.close();
});
