// A name typed on a phone's own keyboard: the game gets the text the field settles on,
// whatever the device did on the way (words composed, suggestions, corrections).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, look, openGame, phone, rowStarting, rowsRead } from './lib/game_page.mjs';
import { pageSuite } from './lib/suite.mjs';

const suite = pageSuite();

// The names of the files in the page's saved games (the browser's storage).
const savedFiles = (page) =>
  look(page, () => new Promise((resolve, reject) => {
    const open = indexedDB.open('/C');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String).filter((k) => k.endsWith('.sav')).map((k) => k.split('/').pop()));
      keys.onerror = () => reject(keys.error);
    };
  }));

// What a device's keyboard does, through chromium's input methods.
const composing = (cdp, text) => cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
const committing = (cdp, text) => cdp.send('Input.insertText', { text });
const selecting = (page, from, to) => look(page, (a, b) => document.getElementById('typing').setSelectionRange(a, b), from, to);
// The device's own delete key: an edit of the field, no key code.
const deleting = (page) => look(page, () => document.execCommand('delete'));

const cases = [
  { what: 'plain text', file: 'Zed.sav', type: async (cdp) => committing(cdp, 'Zed') },
  {
    what: 'a word composed, then committed',
    file: 'Bob.sav',
    type: async (cdp) => {
      for (const t of ['B', 'Bo', 'Bob']) await composing(cdp, t);
      await committing(cdp, 'Bob');
    },
  },
  {
    what: 'a word corrected by a suggestion',
    file: 'Bob.sav',
    type: async (cdp, page) => {
      await committing(cdp, 'Bib');
      await selecting(page, 0, 3);
      await committing(cdp, 'Bob');
    },
  },
  {
    what: "the device's delete",
    file: 'Ann.sav',
    type: async (cdp, page) => {
      await committing(cdp, 'Anx');
      await deleting(page);
      await committing(cdp, 'n');
    },
  },
  {
    what: 'Backspace on a keyboard',
    file: 'Kim.sav',
    type: async (cdp, page) => {
      await committing(cdp, 'Kix');
      await page.keyboard.press('Backspace');
      await committing(cdp, 'm');
    },
  },
];

test('the game gets the name the field settles on: composed, corrected, deleted, typed', async () => {
  const page = await openGame(suite.browser, suite.server.url, { viewport: phone(412, 915) });
  const cdp = await page.createCDPSession();
  await rowStarting(page, 'the question', 'Do you need Instructions?');
  await page.tap(control('No'));
  await rowStarting(page, 'the play screen', 'Energy:');
  const saved = new Set();
  for (const { what, file, type } of cases) {
    await page.tap(control('Menu'));
    await page.tap(control('Save'));
    await rowsRead(page, `${what}: the name prompt`, [1, 2, 3], (rows) => rows.some((r) => r.startsWith('What is your name?')));
    await type(cdp, page);
    const name = file.replace(/\.sav$/, '');
    // (A star may be drawn on the prompt's row further on, even in the cell right after
    // the name, which then reads as "?": the name ends there too.)
    await rowsRead(page, `${what}: the name "${name}" echoed`, [1, 2, 3],
      (rows) => rows.some((r) => r.match(/^What is your name\? ([^\s?]*)/)?.[1] === name));
    await page.keyboard.press('Enter');
    await rowsRead(page, `${what}: play again after saving`, [1, 2, 3],
      (rows) => rows[0].startsWith('Energy:') && !rows.some((r) => r.includes('What is your name')));
    saved.add(file);
    assert.deepEqual((await savedFiles(page)).sort(), [...saved].sort(), `${what}: the saved games`);
  }
  await page.close();
});
