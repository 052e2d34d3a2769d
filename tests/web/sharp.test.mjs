// Sharp at every size: the picture under the board is decoded at the size it shows in device
// pixels, the window's fit scale times the screen's density, and again when the window is resized;
// the built-in artwork is fetched drawn at twice the pixels wherever the window shows denser than
// one device pixel a layout pixel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, servedDuringSuite } from './game_page.mjs';

// The picture's pixels across, once a decoded picture of that width shows.
function pictureWidth(game, wanted) {
  return game.waitFor((w) => document.querySelector('#Image1 canvas')?.width === w, wanted);
}

// The picture under the board is square: decoded at its width on screen, it is as many pixels high.
const pictureHeight = (game) => game.page.$eval('#Image1 canvas', (c) => c.height);

describe('sharp at every size', () => {
  const site = servedDuringSuite();

  test('the picture is decoded at its size on screen, and again after a resize', async (t) => {
    const cases = [
      { width: 379, height: 481, deviceScaleFactor: 1, pixels: 320 },
      { width: 758, height: 962, deviceScaleFactor: 1, pixels: 640 },
      { width: 379, height: 481, deviceScaleFactor: 2, pixels: 640 },
    ];
    const game = await openGame(t, site.url, { ...cases[1], deviceScaleFactor: 1 });
    await pictureWidth(game, 640);
    for (const { pixels, ...viewport } of cases) {
      await game.page.setViewport(viewport);
      await pictureWidth(game, pixels);
      assert.equal(await pictureHeight(game), pixels);
    }
  });

  // The built-in artwork the page shows (the background; the first picture shows later), and the
  // files of it the page itself fetched (the service worker keeps both densities for offline play,
  // but the page asks only for the one it shows).
  // A picture chosen from a set says its width in layout pixels; the file's own is read apart, after
  // the page's fetches are listed: a browser may fetch the file again for it.
  async function builtinArt(game) {
    return game.page.evaluate(async () => {
      const fetched = performance.getEntriesByType('resource')
        .map((e) => new URL(e.name).pathname)
        .filter((name) => name.includes('/art/'))
        .map((name) => name.replace(/^.*\/art\//, ''))
        .sort();
      const shown = await Promise.all([...document.querySelectorAll('#client img')].map(async (img) => {
        const file = Object.assign(new Image(), { src: img.currentSrc });
        await file.decode();
        return `${new URL(img.currentSrc).pathname.replace(/^.*\/art\//, '')} ${file.naturalWidth}`;
      }));
      return { shown: shown.sort(), fetched };
    });
  }

  test('the built-in artwork comes at the density the window shows at', async (t) => {
    const oneX = { shown: ['background.jpg 379'], fetched: ['background.jpg', 'first.jpg'] };
    const twoX = { shown: ['background@2x.jpg 758'], fetched: ['background@2x.jpg', 'first@2x.jpg'] };
    const cases = [
      { viewport: { width: 379, height: 481, deviceScaleFactor: 1 }, art: oneX },
      // A window scaled up to fit a larger screen is dense too.
      { viewport: { width: 758, height: 962, deviceScaleFactor: 1 }, art: twoX },
      { viewport: { width: 379, height: 481, deviceScaleFactor: 2 }, art: twoX },
      // A 1080-pixel phone.
      { viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
        art: twoX },
    ];
    for (const { viewport, art } of cases) {
      const game = await openGame(t, site.url, viewport);
      // The game's own pictures: the sky, and the start picture under the board.
      await game.waitFor(() => document.getElementById('window').classList.contains('shown') &&
        document.querySelector('#Image2 img')?.complete && document.querySelector('#Image1 canvas'));
      assert.deepEqual(await builtinArt(game), art, JSON.stringify(viewport));
    }
  });

  test('a window made larger than its size shows the artwork drawn at twice the pixels', async (t) => {
    const game = await openGame(t, site.url, { width: 379, height: 481, deviceScaleFactor: 1 });
    await game.page.setViewport({ width: 758, height: 962, deviceScaleFactor: 1 });
    await game.waitFor(() => [...document.querySelectorAll('#client img')]
      .some((img) => img.currentSrc.endsWith('/art/background@2x.jpg')));
    assert.ok((await builtinArt(game)).shown.includes('background@2x.jpg 758'));
  });
});
