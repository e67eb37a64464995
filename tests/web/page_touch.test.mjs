// The page on a phone's touch screen, and with a gamepad: the controls that take the
// keyboard's place, never over the picture.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  canvasPicture, canvasRows, control, look, note, openGame, pauseBanner, phone, rowStarting, rowsRead, waitFor, waitUntil,
  wingLeft,
} from './lib/game_page.mjs';
import { pageSuite, sleep } from './lib/suite.mjs';

const suite = pageSuite();


// The boxes of the canvas and of the shown controls, in the page's pixels.
const boxes = (page) =>
  look(page, () => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const controls = {};
    for (const b of document.querySelectorAll('.pad > button'))
      if (b.offsetParent !== null) controls[b.getAttribute('aria-label')] = box(b);
    return { picture: box(document.getElementById('screen')), controls, window: [innerWidth, innerHeight] };
  });

const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

test('upright on a 412x915 touch screen: the controls below the picture; n answers, fire fires', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915) });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  const shown = await boxes(page);
  for (const label of ['Move left', 'Move right', 'Speed up', 'Slow down', 'Fire', 'Weapon down', 'Weapon up', 'Yes', 'No', 'Pause', 'Menu']) {
    const b = shown.controls[label];
    assert.ok(b, `a control labelled ${label}`);
    assert.ok(b.top >= shown.picture.bottom - 0.5 && b.bottom <= shown.window[1] + 0.5,
      `${label} below the picture and on the screen: ${JSON.stringify(b)}`);
  }
  assert.ok(shown.picture.right - shown.picture.left >= 411, `the picture as wide as the phone: ${JSON.stringify(shown.picture)}`);
  assert.equal(await look(page, () => getComputedStyle(document.getElementById('keys')).display), 'none',
    'no key table on a touch screen');

  assert.equal(await note(page, 'sound-hint'), 'Tap a control to start the sound.');
  await page.tap(control('No'));
  const status = await rowStarting(page, 'the play screen', 'Energy:');
  assert.match(status, /Hits: +0 \/ 0\b/);
  await page.tap(control('Fire'));
  await rowStarting(page, 'the shot counted', 'Energy:');
  const [fired] = await rowsRead(page, 'one shot counted', [1], ([row]) => / \/ 1\b/.test(row));
  console.log(`after one tap of fire: ${fired}`);
  await waitUntil('the sound started by the taps', () => note(page, 'sound-hint'), (hint) => hint === null);

  // A held button repeats as a held key does: one press moves the ship 10 pixels. It
  // is held until the repeats show, however slowly a busy machine's page runs.
  const box = shown.controls['Move right'];
  await page.touchscreen.touchStart((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  await waitUntil('the ship moved on by repeats, 100 pixels or more',
    async () => wingLeft(await canvasPicture(page)), (x) => x >= 100, 60);
  await page.touchscreen.touchEnd();
  await page.close();
});

test('across on a 915x412 touch screen: the controls at the picture\'s sides', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(915, 412) });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  const shown = await boxes(page);
  for (const [label, b] of Object.entries(shown.controls)) {
    assert.ok(!overlaps(b, shown.picture), `${label} off the picture: ${JSON.stringify(b)} ${JSON.stringify(shown.picture)}`);
    assert.ok(b.bottom <= shown.window[1] + 0.5 && b.right <= shown.window[0] + 0.5, `${label} on the screen`);
  }
  for (const label of ['Move left', 'Move right', 'Speed up', 'Slow down'])
    assert.ok(shown.controls[label].right <= shown.picture.left, `${label} left of the picture`);
  for (const label of ['Fire', 'Yes', 'No'])
    assert.ok(shown.controls[label].left >= shown.picture.right, `${label} right of the picture`);
  await page.close();
});

test('the menu saves under a name typed on the device\'s keyboard, and quits', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915) });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  await page.tap(control('No'));
  await rowStarting(page, 'the play screen', 'Energy:');
  await page.tap(control('Menu'));
  await page.tap(control('Save'));
  await rowsRead(page, 'the name prompt', [1, 2, 3], (rows) => rows.some((r) => r.startsWith('What is your name?')));
  assert.equal(await look(page, () => document.activeElement.id), 'typing', 'the name field has the focus');
  await page.keyboard.sendCharacter('Zed');  // as a device's keyboard types: text, no key codes
  await rowsRead(page, 'the name echoed', [1, 2, 3], (rows) => rows.some((r) => r.startsWith('What is your name? Zed')));
  await page.keyboard.press('Enter');
  await rowsRead(page, 'play again after saving', [1, 2, 3],
    (rows) => rows[0].startsWith('Energy:') && !rows.some((r) => r.includes('What is your name')));
  await page.tap(control('Menu'));
  await page.tap(control('Quit'));
  assert.equal(await waitFor('the end', () => note(page, 'ended')), 'You have left the game. Play again Save recording');
  await page.close();
});

// A gamepad the test holds: navigator.getGamepads() answers it, with the buttons and
// axes the test sets through `kestravPad`.
function fakeGamepad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
  globalThis.kestravPad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0] };
  navigator.getGamepads = () => [globalThis.kestravPad];
}
const padButton = (page, i, pressed) => look(page, (b, p) => { kestravPad.buttons[b].pressed = p; }, i, pressed);
async function padTap(page, i) {
  await padButton(page, i, true);
  await sleep(120);
  await padButton(page, i, false);
  await sleep(120);
}
// Taps button `i` until `ok` holds for what `see` sees (looking for five seconds after
// each tap), for up to a minute: a busy machine's page may miss a short tap, or still
// have the shot in flight that holds the weapon.
async function padTapUntil(page, i, what, see, ok) {
  const end = Date.now() + 60000;
  for (;;) {
    await padTap(page, i);
    try {
      return await waitUntil(what, see, ok, 5);
    } catch (e) {
      if (Date.now() > end) throw e;
    }
  }
}

test('a gamepad: B answers n, A fires, the left shoulder steps the weapon down, Start pauses, Back held quits', async () => {
  const page = await openGame(suite.browser, suite.server.url, { before: fakeGamepad });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  const status = async () => (await canvasRows(page, 1))[0];
  await padTapUntil(page, 1, 'the play screen', status, (row) => row.startsWith('Energy:'));
  await padTapUntil(page, 0, 'one shot counted', status, (row) => / \/ 1\b/.test(row));
  // From the lasers play starts with, once the shot has left the screen.
  await padTapUntil(page, 4, 'the weapon label', status, (row) => row.includes('Weapon type: SMOKE MISSLE'));
  await padTapUntil(page, 9, 'the PAUSED banner', () => pauseBanner(page), Boolean);
  await padTapUntil(page, 9, 'the banner gone', () => pauseBanner(page), (banner) => banner === null);
  await padTap(page, 8);  // brushed: nothing
  await sleep(300);
  assert.equal(await note(page, 'ended'), null, 'Back brushed does not quit');
  await padButton(page, 8, true);
  assert.equal(await waitFor('the end', () => note(page, 'ended')), 'You have left the game. Play again Save recording');
  await page.close();
});

test('a gamepad types a name: up chooses the letter at the line\'s end, A takes it, X ends the name', async () => {
  const page = await openGame(suite.browser, suite.server.url, { before: fakeGamepad });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  const status = async () => (await canvasRows(page, 1))[0];
  await padTapUntil(page, 1, 'the play screen', status, (row) => row.startsWith('Energy:'));
  await page.keyboard.press('s');
  const prompt = async () => (await canvasRows(page, 1, 2, 3, 4)).find((row) => row.includes('What is your name?')) ?? '';
  await waitUntil('the name asked for', prompt, (row) => row !== '');
  for (const i of [12, 12, 0, 12]) await padTap(page, i);  // A, then B; taken; B again
  await waitUntil('the name typed', prompt, (row) => /What is your name\? +BB( |$)/.test(row));
  await padTap(page, 2);
  await waitUntil('the name ended', prompt, (row) => row === '');
  await page.close();
});
