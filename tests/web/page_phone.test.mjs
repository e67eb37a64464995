// A phone's screen: the controls and the picture clear of a notch and rounded corners
// (the safe area) upright and across, and the screen kept awake while the game is
// played, let go while it is paused.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, look, openGame, phone, rowStarting, startPlay, waitUntil } from './lib/game_page.mjs';
import { pageSuite } from './lib/suite.mjs';

const suite = pageSuite();

test('the controls and the picture stay inside the safe area, upright and across', async () => {
  const cases = [
    { size: [412, 915], insets: { top: 47, bottom: 34, left: 0, right: 0 } },
    { size: [915, 412], insets: { top: 0, bottom: 21, left: 47, right: 47 } },
  ];
  for (const { size, insets } of cases) {
    const page = await suite.browser.newPage();
    await page.setViewport(phone(...size));
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    await page.goto(`${suite.server.url}kestrav.html`);
    await startPlay(page);
    // (Half a pixel given for the layout's fractions.)
    const outside = await look(page, (safe) => {
      const [left, top] = [safe.left - 0.5, safe.top - 0.5];
      const [right, bottom] = [innerWidth - safe.right + 0.5, innerHeight - safe.bottom + 0.5];
      const shown = [...document.querySelectorAll('.pad > button, #screen')].filter((e) => e.offsetParent !== null);
      return shown.map((e) => [e.getAttribute('aria-label'), e.getBoundingClientRect()]).filter(([, r]) =>
        r.left < left || r.top < top || r.right > right || r.bottom > bottom)
        .map(([name, r]) => `${name} at ${Math.round(r.left)},${Math.round(r.top)}-${Math.round(r.right)},${Math.round(r.bottom)}`);
    }, insets);
    assert.deepEqual(outside, [], `${size.join('x')}: inside ${JSON.stringify(insets)}`);
    await page.close();
  }
});

test('the screen is kept awake in play, let go while paused and taken again after', async () => {
  await suite.browser.defaultBrowserContext().overridePermissions(suite.server.url, ['wake-lock-screen']).catch(() => {});
  const page = await openGame(suite.browser, suite.server.url, {
    hook: {},
    before: () => {
      globalThis.kvLocks = [];
      const request = navigator.wakeLock.request.bind(navigator.wakeLock);
      navigator.wakeLock.request = async (type) => {
        const lock = await request(type);
        kvLocks.push('taken');
        lock.addEventListener('release', () => kvLocks.push('released'));
        return lock;
      };
    },
  });
  const locks = () => look(page, () => kvLocks.join(' '));
  await startPlay(page);
  await waitUntil('the lock taken in play', locks, (l) => l === 'taken');
  await page.keyboard.press('F10');
  await waitUntil('the lock let go while paused', locks, (l) => l === 'taken released');
  await page.keyboard.press('F10');
  await waitUntil('the lock taken again', locks, (l) => l === 'taken released taken');
  await page.keyboard.press('q');
  await waitUntil('the lock let go at the end', locks, (l) => l === 'taken released taken released');
  await page.close();
});

test('the picture stays put while a name is typed', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915) });
  await startPlay(page);
  const where = () => look(page, () => JSON.stringify(document.getElementById('screen').getBoundingClientRect()));
  const before = await where();
  await page.tap(control('Menu'));
  await page.tap(control('Save'));
  await waitUntil('the name asked for', () => look(page, () => document.body.dataset.wait ?? null), (w) => w === 'line');
  await page.keyboard.sendCharacter('Ann');
  assert.equal(await where(), before);
  await page.close();
});

test('a first visit is laid out for touch from its first paint, and N tapped before the game\'s code has come answers the question', async () => {
  const page = await suite.browser.newPage();
  await page.setViewport(phone(412, 915));
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  page.on('request', async (request) => {
    if (request.url().endsWith('/kestrav.wasm')) await held;  // the code is slow to come
    request.continue();
  });
  await page.goto(`${suite.server.url}kestrav.html`, { waitUntil: 'domcontentloaded' });
  const first = await look(page, () => ({
    touch: document.body.classList.contains('touch'),
    answers: ['Yes', 'No'].map((n) => document.querySelector(`[aria-label="${n}"]`).offsetParent !== null),
  }));
  assert.deepEqual(first, { touch: true, answers: [true, true] }, 'the touch layout and Y and N at once');
  await page.tap(control('No'));
  release();
  await rowStarting(page, 'the play screen', 'Energy:');
  await page.close();
});
