// The touch controls under several fingers, the full screen with its controls, and the
// picture inside the visible page at a phone's, a tablet's and a desktop's sizes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, frameCount, look, openGame, phone, rowStarting, waitUntil } from './lib/game_page.mjs';
import { pageSuite, sleep } from './lib/suite.mjs';

const suite = pageSuite();

// In the page, before its scripts: every key press the game is handed, and when the
// last finger lifted.
function notePresses() {
  globalThis.kestravPresses = [];
  addEventListener('keydown', (e) => kestravPresses.push({ key: e.key, at: performance.now() }), true);
  addEventListener('pointerup', () => { globalThis.kestravLifted = performance.now(); }, true);
}

// The centre of the control with that name, in the page's pixels.
const centre = (page, name) =>
  look(page, (n) => {
    const b = [...document.querySelectorAll('button')].find((e) => e.getAttribute('aria-label') === n);
    const r = b.getBoundingClientRect();
    return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
  }, name);

// Fingers landing and lifting: each step after `at` ms puts finger `id` down or lifts it.
async function fingers(page, [x, y], steps) {
  const cdp = await page.createCDPSession();
  const down = new Map();
  const start = Date.now();
  for (const { at, id, lift } of steps) {
    await sleep(Math.max(0, start + at - Date.now()));
    if (lift) down.delete(id);
    else down.set(id, { x: x + id * 4, y, id });
    const touchPoints = [...down.values()];
    const type = touchPoints.length === 0 ? 'touchEnd' : lift ? 'touchMove' : 'touchStart';
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  await cdp.detach();
}

const together = [{ at: 0, id: 0 }, { at: 0, id: 1 }, { at: 100, id: 0, lift: true }, { at: 100, id: 1, lift: true }];
const late = [{ at: 0, id: 0 }, { at: 60, id: 1 }, { at: 100, id: 0, lift: true }, { at: 140, id: 1, lift: true }];
const lateLiftedFirst = [{ at: 0, id: 0 }, { at: 60, id: 1 }, { at: 100, id: 1, lift: true }, { at: 160, id: 0, lift: true }];

test('two fingers on a control: it presses while they are on it and stops when the last lifts', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915), hook: {}, before: notePresses });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  await page.tap(control('No'));
  await rowStarting(page, 'the play screen', 'Energy:');
  const cases = [
    { name: 'Fire', key: ' ', steps: together },
    { name: 'Fire', key: ' ', steps: late },
    { name: 'Move right', key: 'ArrowRight', steps: late },
    { name: 'Move left', key: 'ArrowLeft', steps: lateLiftedFirst },
    { name: 'Speed up', key: 'ArrowUp', steps: together },
  ];
  for (const { name, key, steps } of cases) {
    const what = `${name}, fingers at ${steps.map((s) => `${s.at}${s.lift ? '↑' : '↓'}`).join(' ')} ms`;
    const since = await look(page, () => performance.now());
    await fingers(page, await centre(page, name), steps);
    const frames = await frameCount(page);
    // A second of the game's play after the last finger lifted.
    await waitUntil('a second of play', () => frameCount(page), (n) => n >= frames + 60);
    const { during, after } = await look(page, (k, t) => {
      const mine = kestravPresses.filter((p) => p.key === k && p.at >= t);
      return { during: mine.filter((p) => p.at <= kestravLifted).length, after: mine.filter((p) => p.at > kestravLifted).length };
    }, key, since);
    assert.ok(during >= 1, `${what}: pressed while held`);
    assert.equal(after, 0, `${what}: no press after the last finger lifted`);
  }
  await page.close();
});

// Whether each shown control is the element under its own centre, and the boxes of the
// picture and of the controls.
const layout = (page) =>
  look(page, () => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const controls = [...document.querySelectorAll('.pad > button')].filter((b) => b.offsetParent !== null).map((b) => {
      const r = box(b);
      const under = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      return { name: b.getAttribute('aria-label'), box: r, under: under === b || b.contains(under) };
    });
    return {
      picture: box(document.getElementById('screen')),
      controls,
      visible: [document.documentElement.clientWidth, innerHeight],
      fullscreen: document.fullscreenElement?.id ?? null,
    };
  });

const inside = (b, [width, height]) => b.left >= -0.5 && b.top >= -0.5 && b.right <= width + 0.5 && b.bottom <= height + 0.5;
const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// What every layout must give: the picture and the controls on the visible page, apart,
// each control big enough for a thumb and not covered.
function checkLayout(shown, what) {
  assert.ok(inside(shown.picture, shown.visible), `${what}: the picture inside the visible ${shown.visible}: ${JSON.stringify(shown.picture)}`);
  for (const c of shown.controls) {
    assert.ok(inside(c.box, shown.visible), `${what}: ${c.name} on the page: ${JSON.stringify(c.box)}`);
    assert.ok(!overlaps(c.box, shown.picture), `${what}: ${c.name} off the picture`);
    assert.ok(c.box.right - c.box.left >= 48 && c.box.bottom - c.box.top >= 48, `${what}: ${c.name} at least 48 px: ${JSON.stringify(c.box)}`);
    assert.ok(c.under, `${what}: ${c.name} is the element under its centre`);
  }
}

test('the picture stays inside the visible page, the controls beside it, at every size', async () => {
  const sizes = [[412, 915], [915, 412], [800, 1200], [1366, 768]];
  for (const [width, height] of sizes)
    for (const touch of [true, false]) {
      const what = `${width}x${height}${touch ? ' touch' : ''}`;
      const page = await openGame(suite.browser, suite.server.url, { viewport: touch ? phone(width, height) : { width, height } });
      await rowStarting(page, 'the question', 'Do you need Instructions?');
      const shown = await layout(page);
      checkLayout(shown, what);
      assert.equal(shown.controls.length > 0, touch, `${what}: touch controls only on a touch screen`);
      const [pw, ph] = [shown.picture.right - shown.picture.left, shown.picture.bottom - shown.picture.top];
      assert.ok(Math.abs(pw * 3 - ph * 4) <= 4, `${what}: 4:3, not ${pw} x ${ph}`);
      await page.close();
    }
});

test('full screen on a 915x412 touch screen keeps the controls, each under its own centre', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(915, 412) });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  await page.tap('#fullscreen');
  const shown = await waitUntil('the full screen', () => layout(page), (s) => s.fullscreen === 'play');
  checkLayout(shown, 'full screen');
  const names = shown.controls.map((c) => c.name);
  for (const name of ['Fire', 'Move left', 'Move right', 'Speed up', 'Slow down', 'Pause', 'Menu'])
    assert.ok(names.includes(name), `${name} shown in full screen`);
  await page.close();
});
