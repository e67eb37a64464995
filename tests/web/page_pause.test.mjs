// Holding the game on a phone: the pause button, the open menu, a page left; and the
// page for a keyboard or a screen reader: its own controls, their names, the game's
// words said as they appear.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, frameCount, heard, look, openGame, pauseBanner, phone, rowStarting, startPlay, waitFor, waitUntil } from './lib/game_page.mjs';
import { pageSuite, sleep } from './lib/suite.mjs';

const suite = pageSuite();

// Resolves once the game's clock has stood still for a second of real time; rejects when
// a frame ran meanwhile.
async function standsStill(page, what) {
  await sleep(300);  // a frame under way ends
  const frames = await frameCount(page);
  await sleep(1000);
  assert.equal(await frameCount(page), frames, `${what}: no frame`);
  return frames;
}
const goesOn = (page, what, frames) => waitUntil(`${what}: frames again`, () => frameCount(page), (n) => n > frames + 30);

async function playOnPhone(options = {}) {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915), hook: {}, ...options });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  await page.tap(control('No'));
  await rowStarting(page, 'the play screen', 'Energy:');
  return page;
}

test('the pause button stops the game under PAUSED until it is pressed again', async () => {
  const page = await playOnPhone();
  await page.tap(control('Pause'));
  await waitFor('the PAUSED banner', () => pauseBanner(page));
  const frames = await standsStill(page, 'paused');
  assert.equal(await look(page, () => document.getElementById('pause-button').getAttribute('aria-pressed')), 'true');
  await page.tap(control('Go on playing'));
  await waitUntil('the banner gone', () => pauseBanner(page), (banner) => banner === null);
  await goesOn(page, 'after the pause', frames);
  await page.close();
});

test('the open menu holds the game; closing it lets the game go on', async () => {
  const page = await playOnPhone();
  await page.tap(control('Menu'));
  const frames = await standsStill(page, 'the menu open');
  assert.equal(await pauseBanner(page), null, 'no PAUSED banner over a menu');
  await page.tap('#stage');
  await goesOn(page, 'the menu closed', frames);
  await page.close();
});

// The page losing the focus and getting it back, as the browser tells it.
const focusing = (page, type) => look(page, (t) => window.dispatchEvent(new Event(t)), type);

test('a page that loses the focus pauses and waits for the player, unless the player said not to', async () => {
  for (const setting of ['yes', 'no']) {
    const page = await playOnPhone({ before: new Function(`localStorage.setItem('kestrav-pause-unfocused', '${setting}')`) });
    assert.equal(await look(page, () => document.getElementById('pause-unfocused').checked), setting === 'yes', 'the menu shows the setting');
    await focusing(page, 'blur');
    if (setting === 'no') {
      const frames = await frameCount(page);
      await goesOn(page, 'unfocused with the setting off', frames);
      assert.equal(await pauseBanner(page), null);
      await page.close();
      continue;
    }
    await waitFor('the PAUSED banner', () => pauseBanner(page));
    await focusing(page, 'focus');
    const frames = await standsStill(page, 'the focus back');
    await page.keyboard.press('F10');
    await goesOn(page, 'F10', frames);
    await page.close();
  }
});

test('the setting is changed in the menu and remembered by the page', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915) });
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  const was = await look(page, () => document.getElementById('pause-unfocused').checked);
  await page.tap(control('Menu'));
  await page.tap('#pause-unfocused');
  await page.reload();
  await rowStarting(page, 'the question after a reload', 'Do you need Instructions?');
  assert.equal(await look(page, () => document.getElementById('pause-unfocused').checked), !was);
  await page.close();
});

test('a screen reader hears the question, the name prompt and what a load came to; the controls are named for what they do', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915) });
  await waitUntil('the question said', () => heard(page), (lines) => lines.some((t) => t.includes('Do you need Instructions')));
  const named = await look(page, () => {
    const shown = [...document.querySelectorAll('.pad > button')].filter((b) => b.offsetParent !== null);
    return Object.fromEntries(shown.map((b) => [b.getAttribute('aria-label'), b.disabled]));
  });
  assert.deepEqual(named, {
    'Speed up': false, 'Move left': false, 'Move right': false, 'Slow down': false, Fire: false,
    'Weapon down': false, 'Weapon up': false, 'Go on': true, Yes: false, No: false, Pause: false, Menu: false,
  }, 'the names, and only what the question asks for not disabled');
  assert.equal(await look(page, () => document.getElementById('screen').getAttribute('aria-label')), "The game's screen");
  assert.equal(await look(page, () => document.getElementById('typing').tabIndex), -1, 'the name field out of the tab order');

  await page.tap(control('No'));
  await rowStarting(page, 'the play screen', 'Energy:');
  await waitFor('Yes and No disabled in play', () => look(page, () => document.querySelector('[aria-label="Yes"]').disabled));
  await page.tap(control('Menu'));
  await page.tap(control('Load'));
  await waitUntil('the name prompt said', () => heard(page), (lines) => lines.some((t) => t.startsWith('What is your name')));
  assert.equal(await look(page, () => document.getElementById('typing').tabIndex), 0, 'the name field asked for');
  await page.keyboard.sendCharacter('Nobody');
  await page.keyboard.press('Enter');
  await waitUntil('what the load came to, said', () => heard(page), (lines) => lines.includes('No game is saved under that name.'));
  await page.close();
});

test('the page\'s own link and button answer Enter and Space, not the game', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: { width: 800, height: 1200 }, hook: {} });
  await startPlay(page);
  await page.focus('#keys-link');
  await page.keyboard.press('Enter');
  await waitUntil('the link followed', () => look(page, () => location.hash), (hash) => hash === '#keys');
  await page.focus('#fullscreen');
  await page.keyboard.press(' ');
  await waitUntil('the full screen', () => look(page, () => document.fullscreenElement?.id ?? null), (id) => id === 'play');
  await page.close();
});
