// The window's start-up look, which the page paints before the game's code has come: the same
// window as the game's own first frame, taken over by the game without a move, and the taps made
// on it before the game runs judged once it does.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Game, kDesktop, kHang } from '../../tools/web_game.mjs';
import { kEngine, routedPage, screenOf } from './game_page.mjs';

const kPhone = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
// The page's script and the game's code, held back to see the page without them.
const kCode = /\/(script\.js|kelmora\.wasm)$/;

// A page whose script and wasm are held back until `release()`, with every layout shift recorded.
async function pageWithoutTheGame(t, viewport) {
  let release;
  const released = new Promise((go) => { release = go; });
  const { page, url } = await routedPage(t, (request) => {
    if (kCode.test(request.url())) released.then(() => request.continue());
    else request.continue();
  });
  if (kEngine === 'chromium') {
    await page.evaluateOnNewDocument(() => {
      window.kelmoraShifts = [];
      new PerformanceObserver((list) => window.kelmoraShifts.push(...list.getEntries().map((e) => e.value)))
        .observe({ type: 'layout-shift', buffered: true });
    });
  }
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  // The start-up look with its fonts and its pictures.
  await page.waitForFunction(() => document.fonts.status === 'loaded' &&
    [...document.querySelectorAll('#client img')].every((img) => img.complete), { timeout: kHang });
  return { game: new Game(page), release };
}

// Every element of the window: its place on the page, its words, its colours, in the page's order;
// the picture under the board, drawn at random, as its frame alone.
function elementsOf(game) {
  return game.page.evaluate(() => [...document.querySelectorAll('#window *:not(#Image1 *)')].map((e) => {
    const r = e.getBoundingClientRect();
    const style = getComputedStyle(e);
    return {
      what: e.id || `${e.parentElement.id} > ${e.localName}`,
      place: [r.left, r.top, r.width, r.height],
      shown: e.checkVisibility({ visibilityProperty: true }),
      text: [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join(''),
      colours: [style.color, style.backgroundColor, style.backgroundImage, style.borderTopColor, style.boxShadow],
    };
  }));
}

const placeOf = (elements, id) => elements.find((e) => e.what === id).place;
const inside = ([left, top, width, height], x, y, inset = 0) =>
  x >= left + inset && x < left + width - inset && y >= top + inset && y < top + height - inset;
// Whether a screen pixel, `size` layout pixels wide, at (x, y) touches the box grown by `margin`.
const touches = ([left, top, width, height], x, y, size, margin) =>
  x + size > left - margin && x < left + width + margin && y + size > top - margin && y < top + height + margin;

describe('the start-up look', () => {
  for (const [name, viewport] of [['the desktop window', kDesktop], ['a phone', kPhone]]) {
    test(`on ${name}, is the game's own first frame, taken over without a move`, async (t) => {
      const { game, release } = await pageWithoutTheGame(t, viewport);
      const before = await elementsOf(game);
      const drawn = await screenOf(game);
      assert.equal(await game.page.$eval('#window', (e) => e.classList.contains('shown')), false, 'the game ran');
      assert.equal(await game.text('Panel1'), '', 'the problem panel shows a problem before the game dealt one');

      release();
      await game.waitFor(() => document.getElementById('window').classList.contains('shown') &&
        /=/.test(document.getElementById('Panel1').innerText));
      await game.page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
      const after = await elementsOf(game);
      const played = await screenOf(game);

      // The same elements, each in its place within a pixel, with the same words and colours; only
      // the problem's words are new, and they take the place their length asks.
      assert.deepEqual(after.map((e) => e.what), before.map((e) => e.what));
      after.forEach((now, i) => {
        const was = before[i];
        const problem = now.what === 'Panel1 > span';
        if (!problem) {
          now.place.forEach((v, k) => assert.ok(Math.abs(v - was.place[k]) <= 1, `${now.what} moved: ${was.place} to ${now.place}`));
          assert.equal(now.text, was.text, `${now.what}'s words`);
        }
        assert.equal(now.shown, was.shown, `${now.what} shown`);
        assert.deepEqual(now.colours, was.colours, `${now.what}'s colours`);
      });

      // The same pixels in the window (what the page offers beside it comes once the game runs),
      // but for the problem and for the picture under the board, of which only
      // the tiles' rounded corners show, and its surroundings, two layout pixels wide: a decoded
      // picture is drawn on a layer of its own, and at a scale of no whole number the edges of the
      // tiles over it are smoothed a shade apart. The tiles' faces and digits must match.
      const frame = await game.page.$eval('#window', (e) => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      });
      const problem = placeOf(after, 'Panel1');
      const board = placeOf(after, 'Image1');
      const tiles = after.filter((e) => /^xpButton([1-9]|1\d|2[0-5])$/.test(e.what)).map((e) => e.place);
      const scale = drawn.width / viewport.width;
      let differ = 0, compared = 0;
      for (let y = 0; y < drawn.height; ++y) {
        for (let x = 0; x < drawn.width; ++x) {
          const [cx, cy] = [(x + 0.5) / scale, (y + 0.5) / scale];
          if (!inside(frame, cx, cy) || inside(problem, cx, cy)) continue;
          if (touches(board, x / scale, y / scale, 1 / scale, 2) && !tiles.some((tile) => inside(tile, cx, cy, 4))) continue;
          ++compared;
          if (drawn.at(x, y).some((c, k) => Math.abs(c - played.at(x, y)[k]) > 2)) ++differ;
        }
      }
      assert.ok(compared > 0.7 * frame[2] * frame[3] * scale * scale, `only ${compared} pixels compared`);
      assert.equal(differ, 0, `${differ} of ${compared} pixels differ`);

      if (kEngine === 'chromium') {
        assert.deepEqual(await game.page.evaluate(() => window.kelmoraShifts), [], 'the layout shifted');
      }
    });
  }

  // A part of the game's code that cannot be had leaves the start-up look for the page's words that
  // say so in the three languages, and its button loads the page again, now whole.
  for (const part of ['script.js', 'worker.js', 'kelmora.js', 'kelmora.wasm']) {
    test(`without ${part}, the page says the game could not be loaded, and tries again`, async (t) => {
      let refuse = true;
      const { page, url } = await routedPage(t, (request) => {
        if (refuse && request.url().endsWith(`/${part}`)) request.respond({ status: 404, body: 'Not found' });
        else request.continue();
      });
      const game = new Game(page);
      await page.setViewport(kPhone);
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      await game.waitFor(() => !document.getElementById('loadFailure').hidden);
      assert.equal(await page.$eval('#window', (e) => e.checkVisibility()), false, 'the window still shows');
      assert.match(await page.$eval('#loadFailure', (e) => e.innerText), /The game could not be loaded/);

      refuse = false;
      await Promise.all([page.waitForNavigation(), page.click('#loadAgain')]);
      await game.waitFor(() => document.getElementById('window').classList.contains('shown') &&
        /=/.test(document.getElementById('Panel1').innerText));
      assert.equal(await page.$eval('#loadFailure', (e) => e.hidden), true);
    });
  }

  // On a phone's link the sky and the fonts have it first: the page's script, the game's worker and
  // code, the picture under the board and the manifest are asked for once the sky is on screen.
  test('the rest of the page is asked for once the sky is on screen', async (t) => {
    let showSky;
    const skyHeld = new Promise((go) => { showSky = go; });
    const asked = new Map();  // each file, and whether the sky was let through when it was asked for
    let skyLetThrough = false;
    const { page, url } = await routedPage(t, (request) => {
      const file = new URL(request.url()).pathname.slice(1);
      if (!asked.has(file)) asked.set(file, skyLetThrough);
      if (/^art\/background(@2x)?\.jpg$/.test(file)) skyHeld.then(() => request.continue());
      else request.continue();
    });
    const game = new Game(page);
    await page.setViewport(kPhone);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => document.fonts.status === 'loaded', { timeout: kHang });
    await new Promise((go) => setTimeout(go, 300));
    assert.equal(await page.$('link[rel=manifest]'), null, 'the manifest was linked before the sky showed');

    skyLetThrough = true;
    showSky();
    await game.waitFor(() => document.getElementById('window').classList.contains('shown') &&
      /=/.test(document.getElementById('Panel1').innerText));
    assert.notEqual(await page.$('link[rel=manifest]'), null, 'the manifest was never linked');
    // The service worker, once started, asks for the site's files again, as it keeps them.
    const rest = [...asked].filter(([file]) => /^(script\.js|worker\.js|kelmora\.wasm|art\/first(@2x)?\.jpg)$/.test(file));
    for (const wanted of [/^script\.js$/, /^worker\.js$/, /^kelmora\.wasm$/, /^art\/first(@2x)?\.jpg$/]) {
      assert.ok(rest.some(([file]) => wanted.test(file)), `${wanted} was not asked for; asked for: ${[...asked.keys()].join(' ')}`);
    }
    assert.deepEqual(rest.filter(([, afterSky]) => !afterSky).map(([file]) => file), [], 'asked for before the sky');
  });

  // A tap or a click on the start-up look is kept and judged once the game has dealt its first
  // problem, as the game would judge it had it come just after: a tile's answer counts on one of
  // the gauges, a language chosen speaks from the start.
  test('taps and clicks made before the game runs are judged once it does', async (t) => {
    const { game, release } = await pageWithoutTheGame(t, kPhone);
    await game.tap('xpButton5');
    await game.click('EN1');
    release();
    await game.waitFor(() => document.title === 'Kelmora 1.0');
    assert.equal(await game.text('Label1'), 'Download this and other programs on the site:');
    await game.waitFor(() => document.getElementById('Label6').innerText !== '0' ||
      document.getElementById('Label7').innerText !== '0');
    const counted = Number(await game.text('Label6')) + Number(await game.text('Label7'));
    assert.equal(counted, 1, 'the tap counted more than once');
  });
});
