// Starts Debian's Chromium headless, in a fresh profile of its own, for the browser tests and the
// web benchmarks. KELMORA_CHROMIUM names another Chromium to start.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

// The machine may have no network at all: Chromium is kept from reaching for one on its own
// (updates, sync, field trials), which would otherwise stall its start. Colours are plain sRGB so
// that pixels read back are the colours the page painted. The address bar's popups are pages of
// their own in this Chromium, started with each new browser context and busy for about a second
// of CPU; headless, nobody sees them, and they would take that CPU from the page under test.
const kArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--force-color-profile=srgb',
  '--disable-features=WebUIOmniboxAimPopup,WebUIOmniboxPopup',
];

export async function launchChromium() {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'kelmora-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: process.env.KELMORA_CHROMIUM || '/usr/bin/chromium',
      headless: true,
      userDataDir: profile,
      args: kArgs,
    });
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
