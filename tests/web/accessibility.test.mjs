// The page as a screen reader, a keyboard and a phone's browser meet it: axe's checks, zoom, the
// hover look after a tap, the menu bar's width, the menu and the links by keyboard, and the names
// read out for the tiles and the gauges.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';

import { kAnswerTiles, kBoardTiles, openGame, servedDuringSuite } from './game_page.mjs';

const kPhone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kAxe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The window's own design keeps one finding: the final's level panel writes white on silver.
const kDesignFindings = [{ rule: 'color-contrast', where: /^#Panel10\b/ }];

// What axe finds wrong with the page as it is now, but the design's own findings.
async function axeFindings(game) {
  await game.page.evaluate(await readFile(kAxe, 'utf8'));
  const violations = await game.page.evaluate(async () => {
    // Touch targets too, as Lighthouse judges them.
    const rules = { 'target-size': { enabled: true } };
    const { violations } = await window.axe.run(document, { resultTypes: ['violations'], rules });
    return violations.map((v) => ({ rule: v.id, where: v.nodes.map((n) => n.target.join(' ')) }));
  });
  return violations.flatMap(({ rule, where }) =>
    where
      .filter((w) => !kDesignFindings.some((d) => d.rule === rule && d.where.test(w)))
      .map((w) => `${rule} at ${w}`),
  );
}

// What a screen reader is told of an element: its role, its name, whether it is left out.
function spoken(game, id) {
  return game.page.$eval(`#${id}`, (e) => ({
    role: e.getAttribute('role') ?? e.localName,
    name: e.getAttribute('aria-label') ?? e.innerText.trim(),
    hidden: e.closest('[aria-hidden="true"]') !== null,
    lang: e.closest('[lang]')?.lang,
  }));
}

// The host a new tab was sent to. The machine may have no network: Firefox then shows its error
// page, which names the address in its query.
function siteOpened(target) {
  try {
    const url = new URL(target.url());
    return url.protocol === 'about:' ? new URL(url.searchParams.get('u')).host : url.host;
  } catch {
    return null;
  }
}

const focusedId = (game) => game.page.evaluate(() => document.activeElement?.id ?? '');

// Presses Tab until the element `id` has the focus; how many presses that took.
async function tabTo(game, id) {
  for (let presses = 1; presses <= 40; ++presses) {
    await game.page.keyboard.press('Tab');
    if ((await focusedId(game)) === id) return presses;
  }
  throw new Error(`Tab never reaches ${id}`);
}

describe('accessibility', () => {
  const site = servedDuringSuite();

  test('axe finds nothing but the design\'s white on silver, on a phone and a desktop, before and after play', async (t) => {
    for (const viewport of [kPhone, undefined]) {
      const game = await openGame(t, site.url, viewport);
      assert.deepEqual(await axeFindings(game), [], `at start, ${viewport ? 'phone' : 'desktop'}`);
      await game.click('EN1');
      await game.answer(viewport ? 'tap' : 'click');
      await game.waitFor(() => document.getElementById('Gauge2').getAttribute('aria-valuenow') === '1');
      assert.deepEqual(await axeFindings(game), [], `after play, ${viewport ? 'phone' : 'desktop'}`);
    }
  });

  test('axe finds nothing in the dialog that asks who is playing nor in the teacher\'s report, and the dialog takes the keyboard', async (t) => {
    for (const viewport of [kPhone, { width: 1100, height: 700, deviceScaleFactor: 1 }]) {
      const game = await openGame(t, `${site.url}#progress=keep`, viewport);
      await game.waitFor(() => document.getElementById('whoIsPlaying')?.open);
      assert.equal(await focusedId(game), 'whoNewName', 'the name field has the focus');
      assert.deepEqual(await axeFindings(game), [], 'who is playing');
      assert.equal(await tabTo(game, 'whoNoName'), 2, 'Tab goes on to the dialog\'s buttons');
      await game.page.keyboard.press('Enter');
      await game.waitFor(() => !document.getElementById('whoIsPlaying').open);
      await game.page.evaluate(() => document.getElementById('progressOpen').click());
      await game.waitFor(() => document.getElementById('progressDialog')?.open);
      assert.deepEqual(await axeFindings(game), [], 'the report');
    }
  });

  test('a pinch may zoom the page; a double tap on the window does not', async (t) => {
    const game = await openGame(t, site.url, kPhone);
    const viewport = await game.page.$eval('meta[name="viewport"]', (m) => m.content);
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/);
    // What the window allows holds for all that lies in it.
    for (const selector of ['body', '#window']) {
      const action = await game.page.$eval(selector, (e) => getComputedStyle(e).touchAction);
      assert.equal(action, 'manipulation', selector);
    }
  });

  test('the menu bar lies within the window, and a tapped item does not stay lit', async (t) => {
    for (const viewport of [kPhone, undefined]) {
      const game = await openGame(t, site.url, viewport);
      const [bar, window] = await Promise.all(['#menubar', '#window'].map(async (s) => (await game.page.$(s)).boundingBox()));
      assert.ok(bar.x + bar.width <= window.x + window.width + 0.01, `the menu bar ends at ${bar.x + bar.width}, the window at ${window.x + window.width}`);
    }
    const game = await openGame(t, site.url, kPhone);
    const resting = await game.page.$eval('#UA1', (e) => getComputedStyle(e).backgroundColor);
    await game.tap('UA1');
    await game.waitFor(() => document.title === 'Kelmora 1.0');
    await game.page.evaluate(() => document.activeElement?.blur());
    assert.equal(await game.page.$eval('#UA1', (e) => getComputedStyle(e).backgroundColor), resting);
  });

  // The page is a window that another window or tab can take the activation from, as on the
  // desktop: the tile with the focus stays the game's, drawn without its focus meanwhile, and has it
  // again on the page's return even where the browser gives none back.
  test('a page left for another window keeps its focused tile, and gives it the focus on its return', async (t) => {
    const game = await openGame(t, site.url);
    assert.equal(await focusedId(game), 'xpButton1', 'the first tile has no focus at start');
    const focusShown = () => document.getElementById('xpButton1').classList.contains('focused');
    await game.waitFor(focusShown);
    await game.page.evaluate(() => {
      document.hasFocus = () => false;
      document.activeElement.blur();
      window.dispatchEvent(new Event('blur'));
    });
    await game.waitFor(() => !document.getElementById('xpButton1').classList.contains('focused'));
    await game.page.evaluate(() => {
      delete document.hasFocus;
      window.dispatchEvent(new Event('focus'));
    });
    await game.waitFor(focusShown);
    assert.equal(await focusedId(game), 'xpButton1');
  });

  test('the language items are a menu that the keyboard works', async (t) => {
    const game = await openGame(t, site.url);
    // The game gives its first tile the focus at start; before it come the two links, and before
    // them the menu, the page's first stop.
    assert.equal(await focusedId(game), 'xpButton1', 'the first tile has no focus at start');
    const back = [];
    for (let i = 0; i < 3; ++i) {
      await game.page.keyboard.down('Shift');
      await game.page.keyboard.press('Tab');
      await game.page.keyboard.up('Shift');
      back.push(await focusedId(game));
    }
    assert.deepEqual(back, ['Label4', 'Label2', 'UA1']);
    for (const [id, lang] of [['UA1', 'uk'], ['RU1', 'ru'], ['EN1', 'en']]) {
      assert.deepEqual(await spoken(game, id), { role: 'menuitem', name: (await game.text(id)).trim(), hidden: false, lang });
    }
    // The arrows go round the bar; the menu is one stop of Tab.
    for (const [key, id] of [['ArrowRight', 'RU1'], ['ArrowRight', 'EN1'], ['ArrowRight', 'UA1'], ['ArrowLeft', 'EN1']]) {
      await game.page.keyboard.press(key);
      assert.equal(await focusedId(game), id, `after ${key}`);
    }
    await game.page.keyboard.press('Enter');
    await game.waitFor(() => document.title === 'Kelmora 1.0');
    assert.equal(await game.text('Label1'), 'Download this and other programs on the site:');
    await game.page.keyboard.press('Tab');
    assert.doesNotMatch(await focusedId(game), /^(UA|RU|EN)1$/, 'Tab stays in the menu');
  });

  test('Tab runs through the tiles that show digits, then Go, passing blank tiles by', async (t) => {
    const game = await openGame(t, site.url);
    const visited = [];
    for (let i = 0; i < 9; ++i) {
      await game.page.keyboard.press('Tab');
      visited.push(await focusedId(game));
    }
    assert.deepEqual(visited, [...kAnswerTiles.slice(1), 'xpButton26']);
  });

  test('a double click on a tile answers twice, as two clicks', async (t) => {
    const game = await openGame(t, site.url);
    const { x, y } = await game.centreOf(await game.wrongTile());
    // Sent as one sequence: a second click sent apart may come once the blink has hidden the tile.
    await game.page.mouse.click(x, y, { count: 2 });
    await game.waitFor(() => document.getElementById('Label6').innerText === '2');
  });

  test('the links are links that the keyboard opens', async (t) => {
    const game = await openGame(t, site.url);
    for (const id of ['Label2', 'Label4']) {
      const link = await spoken(game, id);
      assert.equal(link.role, 'link', id);
      assert.notEqual(link.name, '', id);
      await tabTo(game, id);
      // The link's caption is its site's host name.
      const opened = game.page.browser().waitForTarget((target) => siteOpened(target) === link.name, { timeout: 5000 });
      await game.page.keyboard.press('Enter');
      await opened;
    }
  });

  test('blank tiles and pictures are left out for screen readers; the problem line speaks up; the gauges are named by what they count', async (t) => {
    const game = await openGame(t, site.url);
    for (const id of ['Image1', 'Image2', 'Bevel1']) assert.equal((await spoken(game, id)).hidden, true, id);
    const live = await game.page.$$eval('[aria-live]', (all) => all.map((e) => [e.id, e.getAttribute('aria-live')]));
    assert.deepEqual(live, [['Panel1', 'polite']]);
    for (const id of kBoardTiles) {
      const tile = await spoken(game, id);
      const blank = tile.name === '';
      assert.equal(tile.hidden, blank, `${id} '${tile.name}'`);
    }
    for (const [language, wrong, right] of [
      ['RU1', 'Неправильные ответы', 'Правильные ответы'],
      ['EN1', 'Wrong answers', 'Right answers'],
    ]) {
      if (language !== 'RU1') await game.click(language);
      await game.waitFor((w) => document.getElementById('Gauge1').getAttribute('aria-label') === w, wrong);
      assert.deepEqual(
        [await spoken(game, 'Gauge1'), await spoken(game, 'Gauge2')].map((g) => [g.role, g.name, g.hidden]),
        [['progressbar', wrong, false], ['progressbar', right, false]],
      );
    }
  });
});
