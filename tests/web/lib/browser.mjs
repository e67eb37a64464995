// Debian's chromium, headless, driven by puppeteer-core: no browser is downloaded.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// The chromium to drive: $CHROMIUM, or the first chromium on PATH.
function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// Starts the browser with a fresh profile; resolves to { browser, close() }.
export async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-chromium-'));
  const args = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    // As on a desktop: sound may start only once the visitor has pressed something.
    '--autoplay-policy=document-user-activation-required',
  ];
  // Chromium will not start as root with its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
  } catch (e) {
    fs.rmSync(profile, { recursive: true, force: true });
    // A machine that restricts user namespaces leaves chromium only its setuid sandbox.
    if (/sandbox/i.test(String(e.message)))
      throw new Error(`chromium cannot start its sandbox (this machine may restrict user namespaces: ` +
        `the chromium-sandbox package, which scripts/install-deps.sh test installs, gives it one): ${e.message}`);
    throw e;
  }
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
