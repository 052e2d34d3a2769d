// Starts Debian's Chromium headless, in a fresh profile of its own, for the browser tests and the
// web benchmarks. KELMORA_CHROMIUM names another Chromium to start.
import { launchInFreshProfile } from './headless_browser.mjs';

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
];
const kOff = ['WebUIOmniboxAimPopup', 'WebUIOmniboxPopup'];

// `backForwardCache: false` turns the back-forward cache off, for the browser tests: once the page
// has reloaded itself into a process of its own (as it does when the site's service worker first
// isolates it), DevTools' reload brings back the page of before from that cache, the old game in
// it, rather than loading the page again.
export function launchChromium({ backForwardCache = true } = {}) {
  const off = backForwardCache ? kOff : [...kOff, 'BackForwardCache'];
  return launchInFreshProfile('chromium', {
    executablePath: process.env.KELMORA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...kArgs, `--disable-features=${off.join(',')}`],
  });
}
