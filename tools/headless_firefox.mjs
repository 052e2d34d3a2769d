// Starts Debian's Firefox ESR headless, in a fresh profile of its own, driven over WebDriver BiDi,
// for the browser tests in a second engine. KELMORA_FIREFOX names another Firefox to start.
import { launchInFreshProfile } from './headless_browser.mjs';

// Colours are left unmanaged, so that pixels read back are the colours the page painted; the
// machine may have no network, and Firefox is kept from reaching for one on its own.
const kPrefs = {
  'gfx.color_management.mode': 0,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'browser.safebrowsing.update.enabled': false,
};

export function launchFirefox() {
  return launchInFreshProfile('firefox', {
    browser: 'firefox',
    executablePath: process.env.KELMORA_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: kPrefs,
  });
}
