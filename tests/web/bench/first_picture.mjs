// One visit after another on a fresh phone under Fast 3G and a 4x slower CPU: when the
// first picture and the game's own first picture came (scripts/bench-web-first-picture.sh).
import { PredefinedNetworkConditions } from 'puppeteer-core';

import { startBrowser } from '../lib/browser.mjs';

const [url, visits] = [process.argv[2], Number(process.argv[3] ?? 3)];
for (let visit = 1; visit <= visits; ++visit) {
  const chromium = await startBrowser();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 412, height: 915, hasTouch: true, isMobile: true });
    await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 3G']);
    await page.emulateCPUThrottling(4);
    await page.goto(url);
    const times = await page.waitForFunction(() => {
      const first = performance.getEntriesByName('first-contentful-paint')[0];
      const game = performance.getEntriesByName('kestrav-first-picture')[0];
      return first && game && { first: first.startTime, game: game.startTime };
    }, { timeout: 120000, polling: 50 }).then((h) => h.jsonValue());
    console.log(`visit ${visit}: first picture ${times.first.toFixed(0)} ms, the game's own ${times.game.toFixed(0)} ms`);
  } finally {
    await chromium.close();
  }
}
