// Sharp at every size: the picture under the board is decoded at the size it shows in device
// pixels, the window's fit scale times the screen's density, and again when the window is resized.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, servedDuringSuite } from './game_page.mjs';

// The picture's pixels across, once a decoded picture of that width shows.
function pictureWidth(game, wanted) {
  return game.waitFor((w) => document.querySelector('#Image1 canvas')?.width === w, wanted);
}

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
      assert.equal(await game.page.$eval('#Image1 canvas', (c) => c.width), pixels);
    }
  });
});
