// The browser build in Debian's chromium: the page plays like the window, keeps its
// saved games across a reload, and the same keys give the same game as
// kestrav-headless.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { startBrowser } from './lib/browser.mjs';
import { canvasPicture, canvasRows, note, openGame, startPlay, waitFor } from './lib/game_page.mjs';
import { serve } from './lib/server.mjs';

const YELLOW = [255, 255, 85];
const GREEN = [85, 255, 85];
const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

let server;
let chromium;
before(async () => {
  server = await serve(process.env.KESTRAV_WEB_DIR);
  chromium = await startBrowser();
});
after(async () => {
  await chromium?.close();
  await server?.close();
});

// Left end of the ship's wings (row 459, 31 yellow pixels), or null.
function wingLeft(picture) {
  let run = 0;
  for (let x = 0; x < picture.width; ++x) {
    run = same(picture.at(x, 459), YELLOW) ? run + 1 : 0;
    if (run === 31) return x - 30;
  }
  return null;
}

// Top row of the green in columns x0..x1 above the ship, or null.
function greenTop(picture, x0, x1) {
  for (let y = 16; y < 440; ++y)
    for (let x = x0; x <= x1; ++x) if (same(picture.at(x, y), GREEN)) return y;
  return null;
}

test('the page plays: the question, the ship moving, a shot climbing, the status row', async () => {
  const page = await openGame(chromium.browser, server.url, { hook: { sound: [] } });
  await waitFor('the question at start', async () => {
    const [row] = await canvasRows(page, 1);
    return row.startsWith('Do you need Instructions?');
  });
  assert.equal(await note(page, 'sound-hint'), 'Press a key to start the sound.');
  const status = await startPlay(page);
  console.log(`status row: ${status}`);
  await waitFor('the sound starting on the first key', async () => (await note(page, 'sound-hint')) === null);
  await waitFor('the ship with its wings from x = 0', async () => wingLeft(await canvasPicture(page)) === 0);

  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
  await waitFor('the ship 50 pixels to the right', async () => wingLeft(await canvasPicture(page)) === 50);

  // The shot climbs from one picture to the next; the enemy may meet it on its way,
  // and then it is fired again.
  let shots = 0;
  let tops = [];
  for (let attempt = 0; attempt < 4 && tops.length < 3; ++attempt) {
    await page.keyboard.press('Space');
    ++shots;
    tops = [];
    for (let i = 0; i < 3; ++i) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      const top = greenTop(await canvasPicture(page), 63, 67);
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
  await page.close();
});
