// The site's first look in the browser at the desktop window's size: the board at the desktop's
// places and colours, pixel for pixel, and the language menu retitling the page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import { Game } from '../../tools/web_game.mjs';
import {
  answerAndSeeThePicture,
  kBoardTiles,
  kMenuBar,
  kSiteFolder,
  openGame,
  routedPage,
  screenOf,
  servedDuringSuite,
  servedDuringTest,
} from './game_page.mjs';

// Places of the client area and the colour the desktop window paints there at start-up.
const kColours = [
  { what: 'the problem panel', x: 53, y: 29, rgb: [157, 0, 114] },
  { what: "the problem panel's dark top-left edge", x: 49, y: 25, rgb: [128, 128, 128] },
  { what: "the problem panel's light bottom-right edge", x: 330, y: 65, rgb: [255, 255, 255] },
  { what: "the right gauge's frame above", x: 365, y: 68, rgb: [0, 0, 0] },
  { what: "the right gauge's frame below", x: 365, y: 388, rgb: [0, 0, 0] },
  { what: 'the empty right gauge', x: 365, y: 100, rgb: [255, 255, 255] },
  ...[2, 3, 4, 5, 6, 7, 8, 9].map((i) => ({
    what: `the level panel :${i}`,
    x: [0, 0, 80, 100, 121, 142, 163, 184, 205, 226][i] + 2,
    y: 5,
    rgb: [192, 192, 192],
  })),
];

// The tiles' places, left, top, width, height, as the window's design has them.
const kTilePlaces = Object.fromEntries(
  readFileSync(new URL('../support/tile_places.txt', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split(' '))
    .map(([name, ...place]) => [name, place.map(Number)]),
);

// The items stand on the menu bar in this order, each with its footer text and the page's language.
const kLanguages = [
  { item: 'UA1', footer: 'Скачати  цю  та  інші  програми  на  сайті:', lang: 'uk' },
  { item: 'RU1', footer: 'Скачать эту и другие программы на сайте:', lang: 'ru' },
  { item: 'EN1', footer: 'Download this and other programs on the site:', lang: 'en' },
];
const pageLanguage = (game) => game.page.evaluate(() => document.documentElement.lang);

const isPale = ([r, g, b]) => r >= 210 && g >= 210 && b >= 200;
const isDark = ([r, g, b]) => r + g + b < 3 * 80;

describe('start-up', () => {
  const site = servedDuringSuite();

  test('draws the window at the desktop places and colours, titled Kelmora', async (t) => {
    const game = await openGame(t, site.url);
    assert.equal(await game.page.title(), 'Kelmora');
    const screen = await screenOf(game);
    for (const { what, x, y, rgb } of kColours) assert.deepEqual(screen.client(x, y), rgb, what);

    const places = await game.page.evaluate((ids) => {
      const origin = document.getElementById('window').getBoundingClientRect();
      return ids.map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left - origin.left, r.top - origin.top, r.width, r.height];
      });
    }, Object.keys(kTilePlaces));
    Object.entries(kTilePlaces).forEach(([id, [left, top, width, height]], i) => {
      assert.deepEqual(places[i], [left, top + kMenuBar, width, height], `${id}'s place`);
    });
    for (const id of kBoardTiles) {
      const [left, top] = kTilePlaces[id];
      assert.ok(isPale(screen.client(left + 12, top + 12)), `${id} shows no pale face`);
    }
    // The answer tiles carry their digits in dark ink, the problem panel its problem in white.
    const [left, top, width, height] = kTilePlaces.xpButton5;
    let ink = 0;
    for (let y = top + 15; y < top + height - 15; ++y) {
      for (let x = left + 15; x < left + width - 15; ++x) ink += isDark(screen.client(x, y));
    }
    assert.ok(ink > 40, `the digit 5 shows ${ink} dark pixels`);
    let white = 0;
    for (let y = 30; y < 62; ++y) {
      for (let x = 54; x < 326; ++x) white += screen.client(x, y).every((c) => c > 230);
    }
    assert.ok(white > 40, `the problem shows ${white} white pixels`);

    const lefts = [];
    for (const { item } of kLanguages) lefts.push((await game.centreOf(item)).x);
    assert.deepEqual([...lefts].sort((a, b) => a - b), lefts, 'the languages stand out of order');
  });

  // The game starts while the built-in pictures are on their way, so the background may come after
  // the game first drew the window: it must be painted then.
  test('a background that comes after the game drew its window is painted all the same', async (t) => {
    // Held until the game has dealt its first problem. The page is asked in turn: a wait for a
    // condition begun before the page has its document is never met in Firefox.
    let heldUntilDealt = false;
    const { page, url } = await routedPage(t, async (request) => {
      if (!request.url().endsWith('/art/background.jpg')) return request.continue();
      const dealt = () => page.evaluate(() => /=/.test(document.getElementById('Panel1')?.textContent ?? ''))
        .catch(() => false);
      for (const end = Date.now() + 10000; !heldUntilDealt && Date.now() < end;) {
        heldUntilDealt = await dealt();
        await new Promise((go) => setTimeout(go, 50));
      }
      return request.continue();
    });
    const game = new Game(page);
    await game.visit(url);
    assert.ok(heldUntilDealt, 'the background was held until the first problem was dealt');
    // The background's pixels as the browser decodes them, sent as base64: as an array of numbers
    // they take Firefox seconds to send.
    const decoded = await page.evaluate(async () => {
      const bitmap = await createImageBitmap(await (await fetch('art/background.jpg')).blob());
      const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const { data } = g.getImageData(0, 0, bitmap.width, bitmap.height);
      let bytes = '';
      for (let i = 0; i < data.length; i += 0x8000) bytes += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return { width: bitmap.width, height: bitmap.height, rgba: btoa(bytes) };
    });
    const background = { ...decoded, rgba: Buffer.from(decoded.rgba, 'base64') };
    const screen = await screenOf(game);
    let same = 0;
    for (let y = 0; y < background.height; ++y) {
      for (let x = 0; x < background.width; ++x) {
        const i = (y * background.width + x) * 4;
        same += screen.client(x, y).every((c, k) => Math.abs(c - background.rgba[i + k]) <= 2);
      }
    }
    // The background shows around the board, the gauges and the panels: a fifth of the window.
    assert.ok(same > 0.1 * background.width * background.height, `${same} pixels of the background show`);
  });

  // The page fetches the picture the game will start on while the game loads; a wrong guess would
  // leave a right answer uncovering another picture than the one fetched first.
  test('the first picture fetched is the one the game starts on', async (t) => {
    // The pictures in the order the server was asked for them: the game's worker fetches them.
    const asked = [];
    const served = await servedDuringTest(t, kSiteFolder, {
      host(request) {
        const file = new URL(request.url, 'http://host').pathname.slice(1);
        if (file.startsWith('Bin/Image/')) asked.push(file);
        return false;
      },
    });
    const game = await openGame(t, served.url);
    const [first] = asked;
    assert.match(first ?? '', /^Bin\/Image\/(\d|1\d|2[0-4])\.jpg$/);
    assert.equal(await answerAndSeeThePicture(game), first);
  });

  for (const { item, footer, lang } of kLanguages) {
    test(`choosing ${item} retitles the page Kelmora 1.0 and speaks its language`, async (t) => {
      const game = await openGame(t, site.url);
      assert.equal(await pageLanguage(game), 'ru', 'the game starts in Russian');
      await game.click(item);
      await game.waitFor(() => document.title === 'Kelmora 1.0');
      assert.equal(await game.text('Label1'), footer);
      assert.equal(await pageLanguage(game), lang);
    });
  }
});
