// The score board serving the page (kestrav-scores --page): its table's Watch links
// play each entry in the page to its game's end, and a game played in the page is kept
// in the page's own table, watched from there and sent to the board.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { look, note, openGame, waitFor } from './lib/game_page.mjs';
import { pageSuite } from './lib/suite.mjs';

const suite = pageSuite();
const headless = process.env.KESTRAV_HEADLESS_BIN;
const scores = process.env.KESTRAV_SCORES_BIN;
const skip = scores ? false : 'the score board is not built';

// A board of the test's own serving the browser build, on a free port; resolves to
// { url, close() }.
async function startBoard(dir) {
  const board = spawn(scores, ['--listen', '127.0.0.1:0', '--page', process.env.KESTRAV_WEB_DIR], {
    env: { ...process.env, XDG_DATA_HOME: dir },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  let said = '';
  board.stdout.on('data', (data) => { said += data; });
  const port = await waitFor('the board listening', () => said.match(/listening on http:\/\/127\.0\.0\.1:(\d+)\//)?.[1], 60);
  return { url: `http://127.0.0.1:${port}/`, close: () => board.kill('SIGKILL') };
}

function withBoard(fn) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-board-'));
  let board;
  return startBoard(dir)
    .then((b) => fn((board = b), dir))
    .finally(() => {
      board?.close();
      fs.rmSync(dir, { recursive: true, force: true });
    });
}

test('the board\'s table links each entry to the page, which plays it to its game\'s end', { skip }, () =>
  withBoard(async (board, dir) => {
    const keys = path.join(dir, 'short.keys');
    fs.writeFileSync(keys, '0.5 n\n1.0 right\n1.5 space\n3.0 q\n');
    const statePath = path.join(dir, 'short.json');
    const recording = path.join(dir, 'short.rec');
    execFileSync(headless, ['--keys', keys, '--clock', '10:00:00.00', '--record', recording, '--state', statePath,
      '--save-dir', fs.mkdtempSync(path.join(dir, 'saves-'))]);
    const sent = await fetch(`${board.url}api/scores?name=${encodeURIComponent('<b>x</b>')}`, {
      method: 'POST', body: fs.readFileSync(recording, 'utf8'),
    });
    assert.equal(sent.status, 201, await sent.text());

    const page = await suite.browser.newPage();
    await page.evaluateOnNewDocument(() => { globalThis.kestravTest = {}; });
    await page.goto(board.url);
    assert.ok((await page.content()).includes('<td>&lt;b&gt;x&lt;/b&gt;</td>'), 'the name escaped');
    await Promise.all([page.waitForNavigation(), page.click('a[href="kestrav.html?watch=score-1.rec"]')]);
    const state = await waitFor('the end of the watched game', () => look(page, () => kestravTest.state), 60);
    assert.equal(state, fs.readFileSync(statePath, 'utf8'), 'the state the headless game ended in');
    assert.equal(await note(page, 'message'), null, 'nothing went otherwise');
    await page.close();
  }));

test('a game played in the page is listed in its panel, sent to the board serving it and watched from the panel', { skip }, () =>
  withBoard(async (board) => {
    const keys = `${fs.readFileSync(new URL('./same_game.keys', import.meta.url), 'utf8')}\n11.0 q\n`;
    const page = await openGame(suite.browser, board.url, { hook: { clock: '20:15:00.00', keys } });
    const state = await waitFor('the end of the game', () => look(page, () => kestravTest.state), 60);
    const score = Math.round(JSON.parse(state).score);
    const rows = () => look(page, () => !document.getElementById("best-games").hidden &&
      [...document.querySelectorAll('#best-games-rows tr')].map((r) => [...r.cells].slice(0, 4).map((c) => c.textContent)));
    assert.deepEqual(await waitFor('the panel', rows), [['1', String(score), '1', 'quit']]);

    await waitFor('the board\'s form', () => look(page, () => !document.getElementById('send-score').hidden));
    await page.type('#score-name', 'Ann');
    await page.click('#send-score-button');
    assert.match(await waitFor('the board\'s answer', () => note(page, 'flash')), /^The board listed your game: entry 1, score /);
    const listed = await (await fetch(`${board.url}api/scores`)).json();
    assert.deepEqual(listed.entries.map((e) => [e.name, e.score, e.outcome]), [['Ann', score, 'quit']]);
    await page.close();

    // Another tab of the page finds the game in its panel and watches it.
    const other = await openGame(suite.browser, board.url, { hook: {} });
    await waitFor('the panel', () => look(other, () => document.querySelectorAll('#best-games-rows button').length === 1));
    await Promise.all([other.waitForNavigation(), other.click('#best-games-rows button')]);
    await waitFor('the watching page', () => look(other, () => document.body.classList.contains('watching')));
    await other.click('#speeds [data-speed="16"]');
    assert.equal(await waitFor('the end of the watched game', () => look(other, () => kestravTest.state), 60), state);
    await other.close();
  }));
