// Recordings in the page: the game just played saved in the format every system
// replays, and a recording from anywhere watched to the end of its game.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { heard, look, note, openGame, waitFor, waitUntil } from './lib/game_page.mjs';
import { copyBuild, serve } from './lib/server.mjs';
import { pageSuite } from './lib/suite.mjs';

const suite = pageSuite();
const headless = process.env.KESTRAV_HEADLESS_BIN;

function withFolder(fn) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-recordings-'));
  return fn(dir).finally(() => fs.rmSync(dir, { recursive: true, force: true }));
}

test('a game recorded in the page replays headless to the same state, and the next game\'s menu offers it', () =>
  withFolder(async (dir) => {
    const keys = `${fs.readFileSync(new URL('./same_game.keys', import.meta.url), 'utf8')}\n11.0 q\n`;
    const page = await openGame(suite.browser, suite.server.url, { hook: { clock: '20:15:00.00', keys } });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    const state = await waitFor('the end of the game', () => look(page, () => kestravTest.state), 60);
    await page.click('#save-recording');
    const named = (f) => /^kestravondel-\d{4}-\d\d-\d\d-\d{6}\.rec$/.test(f);
    const files = await waitUntil('the downloaded recording', () => fs.readdirSync(dir), (names) => names.some(named));
    const recording = path.join(dir, files.find(named));
    await waitUntil('the whole recording', () => fs.readFileSync(recording, 'utf8'), (text) => /\nend .*\n$/.test(text));
    assert.match(await waitFor('the note', () => note(page, 'flash')), /^Recording saved as kestravondel-/);

    const statePath = path.join(dir, 'replayed.json');
    const replay = spawnSync(headless, ['--replay', recording, '--state', statePath], { encoding: 'utf8' });
    assert.equal(replay.status, 0, `the replay's status: ${replay.stderr}`);
    assert.equal(fs.readFileSync(statePath, 'utf8'), state, 'the same state dump');

    // The next game's menu offers it too (downloaded where the first one was, maybe in
    // the same second: under its name).
    const first = fs.readFileSync(recording, 'utf8');
    fs.rmSync(recording);
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await waitUntil('the menu\'s offer', () => look(page, () => document.getElementById('menu-recording').hidden), (hidden) => !hidden);
    await page.$eval('#menu-recording', (b) => b.click());
    const rec = (f) => f.endsWith('.rec');
    const again = (await waitUntil('the recording downloaded again', () => fs.readdirSync(dir), (names) => names.some(rec))).find(rec);
    await waitUntil('the same recording', () => fs.readFileSync(path.join(dir, again), 'utf8'), (text) => text === first);
    await page.close();
  }));

test('a game won headless, opened in the page and watched at 16x, ends in the same state', () =>
  withFolder(async (dir) => {
    const recording = path.join(dir, 'won.rec');
    const statePath = path.join(dir, 'won.json');
    execFileSync(headless, ['--autopilot', '--clock', '21:21:21.21', '--until', '3000', '--record', recording,
      '--state', statePath, '--save-dir', dir]);
    const won = fs.readFileSync(statePath, 'utf8');
    assert.match(won, /"boss_energy": 0,/, 'the pilot won');

    const page = await openGame(suite.browser, suite.server.url, { hook: {} });
    await waitFor('the page', () => look(page, () => document.getElementById('watch') !== null));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#watch')]);
    await Promise.all([page.waitForNavigation(), chooser.accept([recording])]);
    await waitUntil('the speed buttons', () => look(page, () => [...document.body.classList]), (classes) => classes.includes('watching'));
    await page.click('#speeds [data-speed="16"]');
    const state = await waitFor('the end of the recorded game', () => look(page, () => kestravTest.state), 240);
    assert.equal(state, won, 'the state the headless game ended in');
    assert.ok((await heard(page)).some((line) => line.includes('for playing')), 'the victory said');
    assert.equal(await note(page, 'message'), null, 'nothing went otherwise');
    await page.close();
  }));

test('a recording named in the page\'s address is fetched from beside the page, and only from there', async () => {
  for (const [name, said] of [
    ['../kestrav.html', /is not one\.$/],
    ['https%3A%2F%2Fexample.org%2Fx.rec', /is not one\.$/],
    ['missing.rec', /could not be fetched: the server answered 404\.$/],
  ]) {
    const page = await suite.browser.newPage();
    await page.goto(`${suite.server.url}kestrav.html?watch=${name}`);
    const message = await waitFor('the message', () => note(page, 'message'));
    assert.match(message, said, `${name}: ${message}`);
    assert.equal(suite.server.requests.filter((r) => r.includes('example.org')).length, 0, 'nothing fetched from elsewhere');
    await page.close();
  }
});

test('a link to a recording served beside the page plays it to its game\'s end', () =>
  withFolder(async (dir) => {
    copyBuild(dir);
    const keys = path.join(dir, 'short.keys');
    fs.writeFileSync(keys, '0.5 n\n1.0 right\n1.5 space\n3.0 q\n');
    const statePath = path.join(dir, 'short.json');
    const saves = fs.mkdtempSync(path.join(dir, 'saves-'));
    execFileSync(headless, ['--keys', keys, '--clock', '10:00:00.00', '--record', path.join(dir, 'short.rec'),
      '--state', statePath, '--save-dir', saves]);
    const server = await serve(dir);
    try {
      const page = await suite.browser.newPage();
      await page.evaluateOnNewDocument(() => { globalThis.kestravTest = {}; });
      await page.goto(`${server.url}kestrav.html?watch=short.rec`);
      const state = await waitFor('the end of the recorded game', () => look(page, () => kestravTest.state), 60);
      assert.equal(state, fs.readFileSync(statePath, 'utf8'), 'the state the headless game ended in');
      await page.close();
    } finally {
      await server.close();
    }
  }));

test('a long file that is no recording is kept whole, refused naming the player\'s file with its bytes escaped, and the page plays a game', () =>
  withFolder(async (dir) => {
    const file = path.join(dir, 'big.rec');
    const junk = Buffer.alloc(6 << 20, 'x');
    junk.write('\x01\x02 junk\n', 0, 'latin1');
    fs.writeFileSync(file, junk);
    const page = await openGame(suite.browser, suite.server.url);
    await waitFor('the page', () => look(page, () => document.getElementById('watch') !== null));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#watch')]);
    await Promise.all([page.waitForNavigation(), chooser.accept([file])]);
    const message = await waitFor('the refusal', () => note(page, 'message'));
    assert.match(message, /^The recording "big\.rec" cannot be watched: line 1: .*\\x01\\x02/, message);
    assert.doesNotMatch(message, /recordings\//, 'no path of the page\'s own');
    assert.equal(await look(page, () => document.body.classList.contains('watching')), false, 'no speed buttons');
    await waitUntil('a game instead', () => heard(page), (lines) => lines.some((t) => t.includes('Do you need Instructions')));
    await page.close();
  }));

test('a linked recording longer than 16 MiB is refused before it has come', () =>
  withFolder(async (dir) => {
    copyBuild(dir);
    fs.writeFileSync(path.join(dir, 'huge.rec'), Buffer.alloc(20 << 20, 'x'));
    const server = await serve(dir);
    try {
      const page = await suite.browser.newPage();
      await page.goto(`${server.url}kestrav.html?watch=huge.rec`);
      assert.equal(await waitFor('the refusal', () => note(page, 'message')),
        'The recording "huge.rec" is longer than 16 MiB: too long to be a recording.');
      assert.equal(await look(page, () => document.body.classList.contains('watching')), false, 'no speed buttons');
      await page.close();
    } finally {
      await server.close();
    }
  }));
