// The game over a slow link (800 kbit/s, 300 ms before each answer), for everything the page and
// its service worker fetch: a whole round plays through on the first visit, while the Bin folder
// is still coming, and again on the next visit, from what the worker keeps while it asks the
// server behind. How fast each tap is judged is a figure of bench/web_run.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { kSiteFolder, openGame, servedDuringTest, watch } from './game_page.mjs';

export const kSlowLink = { bitsPerSecond: 800_000, delayMs: 300 };
const kGreen = 'rgb(0, 128, 0)';

// Answers the round's problems right, each as soon as it shows; each tap must turn its caption
// green; then the praise of the reveal.
async function playRoundJudgingEachTap(game) {
  const left = 9 - (await game.value('Gauge2'));
  for (let answered = 1; answered <= left; ++answered) {
    const { quotient } = await game.problem();
    const tile = await game.tileWithCaption(quotient);
    const watching = await watch(game, tile);
    await game.click(tile);
    await game.waitFor((r, green) => r.looks.some((look) => look.colour === green), watching.handle, kGreen);
    const looks = await watching.stop();
    // Judged while the tile still shows: a caption turned green out of sight tells the child nothing.
    assert.ok(looks.find((look) => look.colour === kGreen).shown, `answer ${answered} turned green out of sight`);
    if (answered < left) await game.waitFor((id) => !document.getElementById(id).checkVisibility(), tile);
  }
  await game.waitFor(() => document.getElementById('Memo1').checkVisibility({ visibilityProperty: true }));
  assert.equal(await game.page.$eval('#errorBox', (e) => e.open), false, 'the error box came');
}

describe('a slow link', () => {
  test('a round plays through on the first visit and on the next', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder, { slow: kSlowLink });
    const game = await openGame(t, site.url);
    await playRoundJudgingEachTap(game);
    // The worker fetches the whole site again over the link before it takes the page over.
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    await game.reload();
    await playRoundJudgingEachTap(game);
  });
});
