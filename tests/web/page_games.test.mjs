// The player's games out of the page and back: every save exported as one file and
// imported into another browser, where it loads with the same numbers; a file that is
// no save refused whole, with a message naming it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { startBrowser } from './lib/browser.mjs';
import { heard, note, openGame, rowsRead, startPlay, waitFor, waitUntil } from './lib/game_page.mjs';
import { pageSuite, sleep } from './lib/suite.mjs';

const suite = pageSuite();

const rowsShowing = (page, what, match) => rowsRead(page, what, [1, 2, 3, 4, 5, 6], (rows) => rows.some((r) => match.test(r)));

// Types the save or load key and a name; resolves once the prompt has gone.
async function named(page, key, name) {
  await page.keyboard.press(key);
  await rowsShowing(page, 'the name prompt', /^What is your name\?/);
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
}

// The files of a tar file (its own format: 512-byte headers, each followed by its bytes).
function untar(file) {
  const bytes = fs.readFileSync(file);
  const files = {};
  for (let at = 0; at + 512 <= bytes.length && bytes[at] !== 0;) {
    const name = bytes.subarray(at, at + 100).toString('utf8').replace(/\0.*$/s, '');
    const size = parseInt(bytes.subarray(at + 124, at + 136).toString('latin1').replace(/\0.*$/s, ''), 8);
    files[name] = bytes.subarray(at + 512, at + 512 + size).toString('latin1');
    at += 512 + Math.ceil(size / 512) * 512;
  }
  return files;
}

test('every save exported as one file and imported into a fresh browser loads there with the same numbers', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-games-'));
  const other = await startBrowser();
  try {
    const page = await openGame(suite.browser, suite.server.url, { hook: {} });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    await startPlay(page);
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press('Space');
      await sleep(150);
    }
    await rowsRead(page, 'two shots counted', [1], ([row]) => / \/ 2\b/.test(row));
    await named(page, 's', 'Ace');
    const [saved] = await rowsRead(page, 'the status row after saving', [1, 2, 3, 4, 5, 6],
      (rows) => rows[0].includes('Energy:') && !rows.some((r) => r.includes('What is your name')));
    await named(page, 's', 'Bo');
    await rowsShowing(page, 'the second save done', /Energy:/);
    await page.click('#export');
    const file = await waitFor('the exported file', () =>
      fs.readdirSync(dir).find((f) => /^kestravondel-\d{4}-\d\d-\d\d-\d{6}\.tar$/.test(f)));
    const exported = path.join(dir, file);
    const files = await waitFor('the whole file', () => {
      const f = untar(exported);
      return f['saves/Ace.sav'] && f['saves/Bo.sav'] && f;
    });
    assert.match(files['saves/Ace.sav'], /^[^\r\n]*,"Ace",[^\r\n]*\r\n$/, 'the save as the game wrote it');
    await page.close();

    const fresh = await openGame(other.browser, suite.server.url, { hook: {} });
    assert.match(await startPlay(fresh), /Hits: +0 \/ 0\b/, 'a new game');
    const [picker] = await Promise.all([fresh.waitForFileChooser(), fresh.click('#import')]);
    await picker.accept([exported]);
    assert.equal(await waitFor('the import said', () => note(fresh, 'flash')), 'Imported 2 saved games.');
    await named(fresh, 'l', 'Ace');
    const hits = (row) => row.match(/Hits: +\d+ \/ \d+/)?.[0];
    const [loaded] = await rowsRead(fresh, 'the loaded status row', [1], ([row]) => hits(row) === hits(saved));
    assert.equal(loaded.replace(/Time: *\S+/, ''), saved.replace(/Time: *\S+/, ''), 'the same numbers');
    await fresh.close();
  } finally {
    await other.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a file that is no save is refused whole, its name shown with its odd characters escaped', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-import-'));
  try {
    const page = await openGame(suite.browser, suite.server.url, { hook: {} });
    await startPlay(page);
    const cases = [
      ['Bad.sav', '1,2,3\r\n', 'Nothing was imported: "Bad.sav": The saved game holds only 3 of its 19 values.'],
      ['Far too long.sav', '', 'Nothing was imported: "Far too long.sav": A saved game\'s file is named for the player: up to 8 letters, digits or signs, then ".sav".'],
      ['Tab\there.sav', '', 'Nothing was imported: "Tab\\u0009here.sav": A saved game\'s file is named for the player: up to 8 letters, digits or signs, then ".sav".'],
      ['notes.txt', 'hello', 'Nothing was imported: "notes.txt" is neither a saved game (.sav) nor a recording (.rec).'],
      ['games.tar', 'x'.repeat(1024), 'Nothing was imported: "games.tar" is not a file of saved games the page exported.'],
    ];
    for (const [name, bytes, said] of cases) {
      const file = path.join(dir, name);
      fs.writeFileSync(file, bytes);
      const [picker] = await Promise.all([page.waitForFileChooser(), page.click('#import')]);
      await picker.accept([file]);
      assert.equal(await waitUntil(`the refusal of ${name}`, () => note(page, 'flash'), (shown) => shown?.startsWith('Nothing')), said);
      await waitUntil('the note gone', () => note(page, 'flash'), (shown) => shown === null);
    }
    await named(page, 'l', 'Bad');
    await waitUntil('nothing saved under the name', () => heard(page), (lines) => lines.includes('No game is saved under that name.'));
    await page.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
