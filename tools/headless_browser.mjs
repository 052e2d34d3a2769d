// Starts a browser through puppeteer-core in a fresh profile of its own, removed again when the
// browser is closed; what the Chromium and Firefox launchers of the tests and benchmarks share.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

// `options` are puppeteer's launch options, without the profile; `{ browser, close() }`.
export async function launchInFreshProfile(name, options) {
  const profile = await mkdtemp(path.join(os.tmpdir(), `kelmora-${name}-`));
  let browser;
  try {
    browser = await puppeteer.launch({ ...options, userDataDir: profile });
  } catch (error) {
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
