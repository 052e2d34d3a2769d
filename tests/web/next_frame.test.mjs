// A tap's answer on a page isolated from other sites, which shares memory with the game's worker:
// from the next visit on the service worker makes it so, and the answer is on the page before the
// release's handler is over, in time for the browser's next frame. A first visit, not isolated,
// plays by the worker's messages.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, servedDuringSuite } from './game_page.mjs';

const kGreen = 'rgb(0, 128, 0)';
// The worker answers within the page's wait unless the machine stalls it: one of these taps is
// enough to show the shared way.
const kTaps = 3;

// Clicks the right answer; whether its caption was green when the page's own release handler was
// done, and then waits for the tile to go.
async function greenAtRelease(game) {
  const { quotient } = await game.problem();
  const tile = await game.tileWithCaption(quotient);
  // Heard after the page's handler, which listens from the start.
  await game.page.evaluate((id) => {
    window.atRelease = null;
    addEventListener('mouseup', () => { window.atRelease = getComputedStyle(document.getElementById(id)).color; }, { once: true });
  }, tile);
  await game.click(tile);
  await game.waitFor((id, green) => getComputedStyle(document.getElementById(id)).color === green, tile, kGreen);
  const colour = await game.page.evaluate(() => window.atRelease);
  await game.waitFor((id) => !document.getElementById(id).checkVisibility(), tile);
  return colour === kGreen;
}

describe('the answer in the next frame', () => {
  const site = servedDuringSuite();

  test('a first visit plays by messages; the next, isolated, has the answer inside the release\'s handler', async (t) => {
    const game = await openGame(t, site.url);
    for (const [visit, isolated] of [['first', false], ['next', true]]) {
      if (isolated) {
        await game.waitFor(() => navigator.serviceWorker.controller !== null);
        await game.reload();
      }
      assert.equal(await game.page.evaluate(() => crossOriginIsolated), isolated, `the ${visit} visit's isolation`);
      const inHandler = [];
      for (let tap = 0; tap < kTaps; ++tap) inHandler.push(await greenAtRelease(game));
      if (isolated) assert.ok(inHandler.includes(true), `no answer came inside the handler on the ${visit} visit`);
      else assert.deepEqual(inHandler, [false, false, false], `the ${visit} visit shared what it cannot`);
    }
  });
});
