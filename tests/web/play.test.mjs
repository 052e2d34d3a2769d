// Playing the site in the browser as a child does: answers clicked and tapped, the blinks and the
// uncovered picture on screen, a whole perfect round through the reveal to the next deal.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  answerAndSeeThePicture,
  assertShowsPicture,
  hides,
  kAnswerTiles,
  kBoardTiles,
  kPicture,
  openGame,
  screenOf,
  servedDuringSuite,
  watch,
} from './game_page.mjs';

const kRed = 'rgb(255, 0, 0)';
// The demo Bin's pictures of the regular rounds (26.jpg is the final's).
const kRegularPicture = /^Bin\/Image\/(\d|1\d|2[0-4])\.jpg$/;
const kLevel2Lit = [255, 255, 128];

describe('playing', () => {
  const site = servedDuringSuite();

  test('a right answer blinks green, is counted and uncovers the picture beneath it', async (t) => {
    const game = await openGame(t, site.url);
    assert.match(await answerAndSeeThePicture(game), kRegularPicture);
    assert.equal(await game.value('Gauge2'), 1);
    assert.equal(await game.value('Gauge1'), 0);
  });

  test('a wrong answer blinks red three times and stays, counted once', async (t) => {
    const game = await openGame(t, site.url);
    const problem = await game.text('Panel1');
    const tile = await game.wrongTile();
    const watching = await watch(game, tile);
    await game.click(tile);
    const looks = await watching.settle(true);
    assert.ok(looks.some((l) => l.shown && l.colour === kRed), 'the caption never showed red');
    assert.equal(hides(looks), 3, 'the tile did not blink three times');
    assert.notEqual(looks.at(-1).colour, kRed, 'the caption stayed red');
    assert.equal(await game.value('Gauge1'), 1);
    assert.equal(await game.value('Gauge2'), 0);
    assert.equal(await game.text('Panel1'), problem);
  });

  test('a perfect round reveals the whole picture, lights its level and deals the next on Go', async (t) => {
    const game = await openGame(t, site.url);
    await game.playPerfectRound();
    assert.notEqual((await game.text('Memo1')).trim(), '');
    const board = { ...kPicture, left: kPicture.left + 1, width: kPicture.width - 2 };  // inside the bevel
    assert.match(await assertShowsPicture(game, board, 'the board'), kRegularPicture);
    const screen = await screenOf(game);
    assert.deepEqual(screen.client(82, 5), kLevel2Lit, 'the level panel of division by 2 is not lit');

    await game.click('xpButton26');
    await game.waitFor((ids) => {
      const problem = document.getElementById('Panel1').innerText;
      const dealt = ids.every((id) => document.getElementById(id).checkVisibility({ visibilityProperty: true }));
      return / : 3 =/.test(problem) && dealt;
    }, kBoardTiles);
    assert.equal(await game.shown('Memo1'), false);
    assert.equal(await game.value('Gauge2'), 0);
    for (const id of kAnswerTiles) assert.equal((await game.text(id)).trim(), id.slice('xpButton'.length));
  });

  test('on a phone, the window fits the screen and a tap answers once', async (t) => {
    const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const game = await openGame(t, site.url, phone);
    const box = await (await game.page.$('#window')).boundingBox();
    assert.ok(Math.abs(box.width - phone.width) <= 1, `the window is ${box.width} wide on a ${phone.width} screen`);
    assert.ok(Math.abs(box.width / box.height - 379 / 481) < 0.01, 'the window lost its proportions');
    assert.ok(Math.abs(box.y + box.height / 2 - phone.height / 2) <= 1, 'the window is not centred');
    const { quotient } = await game.problem();
    const tile = await game.tileWithCaption(quotient);
    const watching = await watch(game, tile);
    await game.tap(tile);
    const looks = await watching.settle(false);
    assert.equal(hides(looks), 3);
    assert.equal(await game.value('Gauge2'), 1, 'the tap was not counted once');
    assert.equal(await game.value('Gauge1'), 0);
  });
});
