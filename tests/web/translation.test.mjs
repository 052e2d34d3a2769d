// The page keeps a browser's machine translation away from the game: translated, its problems
// would no longer read back as problems, and its language menu would name the wrong languages.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Game } from '../../tools/web_game.mjs';
import { browser, onlyInChromium, openGame, servedDuringSuite } from './game_page.mjs';

describe('machine translation', () => {
  const site = servedDuringSuite();

  test('the page says it is not to be translated, down to every text of the window', async (t) => {
    const game = await openGame(t, site.url);
    const page = await game.page.evaluate(() => ({
      meta: document.querySelector('head meta[name="google"]')?.content,
      // Whether the browser may translate each element, as it works it out from its ancestors.
      translatable: [...document.querySelectorAll('body *')].filter((e) => e.translate).map((e) => e.id || e.localName),
      texts: document.querySelectorAll('#window *').length,
    }));
    assert.equal(page.meta, 'notranslate');
    assert.ok(page.texts > 40, `the window has ${page.texts} elements`);
    assert.deepEqual(page.translatable, []);
  });

  // Chromium decides whether to offer its translation from what it detects on each page it loads;
  // its own record of that detection tells whether it took the page for one to leave alone. It
  // keeps that record only for pages of the browser's own profile, not of a private context.
  test('Chromium records the page as not to be translated', onlyInChromium('has no translation record'), async (t) => {
    const [record, page] = [await (await browser()).newPage(), await (await browser()).newPage()];
    t.after(() => Promise.all([record.close(), page.close()]));
    await record.goto('chrome://translate-internals/');
    const game = new Game(page);
    await game.visit(site.url);
    const row = await record.waitForFunction((address) => {
      for (const line of document.querySelectorAll('#tabpanel-detection-logs tbody tr')) {
        const cell = (name) => line.querySelector(`.detection-logs-${name}`)?.innerText.trim();
        if (cell('url') === address) return { notranslate: cell('has-notranslate'), language: cell('adopted-language') };
      }
      return null;
    }, { timeout: 10000 }, page.url()).then((handle) => handle.jsonValue());
    assert.equal(row.notranslate, 'true');
    assert.match(row.language, /^ru\b/);
  });
});
