// What every test file of the page shares: the browser build served on the loopback
// address and a chromium of its own, started before the file's tests and stopped
// after them.
import { after, before } from 'node:test';

import { startBrowser } from './browser.mjs';
import { serve } from './server.mjs';

// Resolves its fields once the file's tests run: { server: { url }, browser }.
export function pageSuite() {
  const suite = {};
  let chromium;
  before(async () => {
    suite.server = await serve(process.env.KESTRAV_WEB_DIR);
    chromium = await startBrowser();
    suite.browser = chromium.browser;
  });
  after(async () => {
    await chromium?.close();
    await suite.server?.close();
  });
  return suite;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
