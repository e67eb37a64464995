// The game's page in the browser, as a test sees and plays it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const sessions = new WeakMap();

// Runs `fn(...args)` in the page and resolves to its (JSON) result. Unlike
// page.evaluate this is no user gesture: looking does not count as the visitor
// having pressed something (which would let the sound start before any key).
export async function look(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`,
    returnByValue: true,
    awaitPromise: true,
    userGesture: false,
  });
  if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description}`);
  return result.value;
}

// Opens the game in a new tab of `browser`. `hook` becomes the page's test hook
// (`kestravTest`); `before` (a function) runs in the page before its own scripts.
export async function openGame(browser, url, { hook, before, viewport } = {}) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.setViewport(viewport ?? { width: 1024, height: 808 });
  if (hook) await page.evaluateOnNewDocument((h) => { globalThis.kestravTest = h; }, hook);
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(`${url}kestrav.html`);
  return page;
}

// Looks with `see` (an async function) every 50 ms until `ok` holds for what it saw, for
// at most `seconds`; resolves to what it saw then, or throws with `what` and what it
// saw last.
export async function waitUntil(what, see, ok, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const seen = await see();
    if (ok(seen)) return seen;
    if (Date.now() > end) throw new Error(`${what}: not seen in ${seconds} s (last seen: ${shown(seen)})`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Polls `probe` (an async function) until it answers something truthy, for at most
// `seconds`; resolves to the answer, or throws with `what` and the last answer it saw.
export const waitFor = (what, probe, seconds = 20) => waitUntil(what, probe, Boolean, seconds);

// What a wait saw, as a failure says it: its JSON, of a long text only the start and
// the end.
function shown(seen) {
  const text = JSON.stringify(seen) ?? String(seen);
  return text.length > 1200 ? `${text.slice(0, 400)} ... ${text.slice(-800)}` : text;
}

// The canvas's own pixels: { width, height, at(x, y) -> [r, g, b] }.
export async function canvasPicture(page) {
  const { width, height, data } = await look(page, () => {
    const canvas = document.getElementById('screen');
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let text = '';
    for (let i = 0; i < image.data.length; i += 0x8000)
      text += String.fromCharCode.apply(null, image.data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(text) };
  });
  const rgba = Buffer.from(data, 'base64');
  return {
    width,
    height,
    at: (x, y) => {
      const i = (y * width + x) * 4;
      return [rgba[i], rgba[i + 1], rgba[i + 2]];
    },
  };
}

// A hash of the canvas's pixels: the same picture gives the same number.
export async function pictureHash(page) {
  const picture = await canvasPicture(page);
  let hash = 0;
  for (let y = 0; y < picture.height; ++y)
    for (let x = 0; x < picture.width; ++x) hash = (hash * 31 + picture.at(x, y)[0] + 7 * x) | 0;
  return hash;
}

// Left end of the ship's wings (row 459, 31 yellow pixels), or null.
export function wingLeft(picture) {
  let run = 0;
  for (let x = 0; x < picture.width; ++x) {
    run = picture.at(x, 459).join() === '255,255,85' ? run + 1 : 0;
    if (run === 31) return x - 30;
  }
  return null;
}

// The PAUSED banner over the picture as the player sees it, or null while none shows:
// its yellow (letters) and white (border) pixels, and the centre of what it covers, in
// the pixels of a 640x480 picture.
export const pauseBanner = (page) =>
  look(page, () => {
    const banner = document.getElementById('paused');
    if (!banner || banner.hidden) return null;
    const { data, width, height } = banner.getContext('2d').getImageData(0, 0, banner.width, banner.height);
    let [yellow, white, left, right, top, bottom] = [0, 0, width, 0, height, 0];
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4;
        if (data[i + 3] === 0) continue;
        const rgb = `${data[i]},${data[i + 1]},${data[i + 2]}`;
        yellow += rgb === '255,255,85' ? 1 : 0;
        white += rgb === '255,255,255' ? 1 : 0;
        [left, right, top, bottom] = [Math.min(left, x), Math.max(right, x + 1), Math.min(top, y), Math.max(bottom, y + 1)];
      }
    return { yellow, white, centre: [(left + right) / 2, (top + bottom) / 2] };
  });

// How many frames the game has begun (with a test hook).
export const frameCount = (page) => look(page, () => (kestravTest.frames ?? []).length);

// The text on the rows (1-based) of a PNG file of the game's screen, as the player reads it.
export function pngRows(file, ...rows) {
  const out = execFileSync(process.env.KESTRAV_CANVAS_TEXT_BIN, [file, ...rows.map(String)], {
    encoding: 'utf8',
  });
  return out.split('\n').slice(0, rows.length);
}

// A PNG file's { width, height }, or null when the file is not (yet) a whole PNG.
export function pngSize(file) {
  const bytes = fs.readFileSync(file);
  const signature = '89504e470d0a1a0a';
  if (bytes.length < 33 || bytes.subarray(0, 8).toString('hex') !== signature) return null;
  if (bytes.subarray(12, 16).toString('latin1') !== 'IHDR') return null;
  if (bytes.subarray(bytes.length - 8, bytes.length - 4).toString('latin1') !== 'IEND') return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The text on the canvas's rows (1-based), as the player reads it.
export async function canvasRows(page, ...rows) {
  const png = await look(page, () => document.getElementById('screen').toDataURL('image/png'));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-canvas-'));
  const file = path.join(dir, 'canvas.png');
  try {
    fs.writeFileSync(file, Buffer.from(png.split(',')[1], 'base64'));
    return pngRows(file, ...rows);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The page's visible note with that id, or null while it is hidden.
export async function note(page, id) {
  return look(page, (i) => {
    const e = document.getElementById(i);
    return e && !e.hidden ? e.textContent.replace(/\s+/g, ' ').trim() : null;
  }, id);
}

// Waits for the question at start and answers "n": resolves once the play screen's
// status row shows.
export async function startPlay(page) {
  await rowStarting(page, 'the question at start', 'Do you need Instructions?');
  await page.keyboard.press('n');
  const { row } = await waitUntil('the play screen', async () => {
    const picture = await canvasPicture(page);
    const size = `${picture.width}x${picture.height}`;
    return { size, row: size === '640x480' ? (await canvasRows(page, 1))[0] : null };
  }, ({ size, row }) => size === '640x480' && row.includes('Energy:'));
  return row;
}

// A phone's touch screen of that size, as a viewport.
export const phone = (width, height) => ({ width, height, hasTouch: true, isMobile: true });

// The page's control with that accessible name, as a selector.
export const control = (name) => `::-p-aria(${name})`;

// Waits until `ok` holds for the text on the canvas's `rows` (1-based); resolves to
// that text, one string a row, or throws with what the rows read last.
export const rowsRead = (page, what, rows, ok, seconds) =>
  waitUntil(what, () => canvasRows(page, ...rows), ok, seconds);

// Waits for the canvas's first row to read `start`; resolves to the row.
export const rowStarting = async (page, what, start) =>
  (await rowsRead(page, what, [1], ([row]) => row.startsWith(start)))[0];

// The lines a screen reader has heard of the game, oldest first.
export const heard = (page) =>
  look(page, () => [...document.getElementById('said').children].flatMap((p) => p.textContent.split('\n')));
