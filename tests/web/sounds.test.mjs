// Sounds of every WAVE encoding people make, as sox writes them, each served as the wrong answer's
// sound: the page plays each with no error box, decoded by the game's own reader; GSM, which no view
// plays, brings the box naming it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { kSiteFolder, openGame, servedDuringTest } from './game_page.mjs';

const kSounds = mkdtempSync(path.join(os.tmpdir(), 'kelmora-sounds-'));
execFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '../support/make_sounds.sh'), [kSounds]);
const kNames = readdirSync(kSounds).filter((name) => name.endsWith('.wav'));

// The site, with `file` as the wrong answer's sound.
async function gameWithWrongAnswerSound(t, file) {
  const bytes = await readFile(file);
  const site = await servedDuringTest(t, kSiteFolder, {
    host(request, response) {
      if (new URL(request.url, 'http://host').pathname !== '/Bin/Melody/02.wav') return false;
      response.writeHead(200, { 'Content-Type': 'audio/wav', 'Content-Length': bytes.length }).end(bytes);
      return true;
    },
  });
  const game = await openGame(t, site.url);
  // The frames of each sound the page is handed decoded, counted as Web Audio is asked for them.
  await game.page.evaluate(() => {
    window.decodedFrames = [];
    const make = AudioContext.prototype.createBuffer;
    AudioContext.prototype.createBuffer = function (channels, frames, rate) {
      window.decodedFrames.push(frames);
      return make.call(this, channels, frames, rate);
    };
  });
  return game;
}

// Answers wrong until the game has opened the sound: a sound still on its way when the game opens
// it is left out that once. Waits each time until the answer is counted or the error box shows.
async function answerWrongUntilHeard(game) {
  for (let tries = 1; tries <= 5; ++tries) {
    const counted = await game.value('Gauge1');
    const tile = await game.wrongTile();
    await game.click(tile);
    await game.waitFor(
      (was) =>
        document.getElementById('errorBox').open ||
        Number(document.getElementById('Gauge1').getAttribute('aria-valuenow')) > was,
      counted,
    );
    const opened = await game.page.evaluate(() => document.getElementById('errorBox').open || window.decodedFrames.length > 0);
    if (opened) return counted;
    // The blink over, the tile is there to be clicked again.
    await game.waitFor(
      (id) => {
        const e = document.getElementById(id);
        return e.checkVisibility({ visibilityProperty: true }) && getComputedStyle(e).color !== 'rgb(255, 0, 0)';
      },
      tile,
    );
  }
  throw new Error('the sound was never opened');
}

describe('sounds of every encoding', () => {
  after(() => rmSync(kSounds, { recursive: true, force: true }));
  test('the set holds every encoding', () => assert.ok(kNames.length >= 18, kNames.join(' ')));

  for (const name of kNames) {
    test(`${name} plays with no error box`, async (t) => {
      const game = await gameWithWrongAnswerSound(t, path.join(kSounds, name));
      await answerWrongUntilHeard(game);
      assert.equal(await game.page.$eval('#errorBox', (e) => e.open), false, await game.text('errorMessage'));
      assert.ok(await game.page.evaluate(() => window.decodedFrames[0] > 0), 'nothing was decoded');
    });
  }

  test('GSM brings the error box naming it, and the answer is not counted', async (t) => {
    const game = await gameWithWrongAnswerSound(t, path.join(kSounds, 'unplayable/gsm.wav'));
    const counted = await answerWrongUntilHeard(game);
    assert.equal(
      (await game.text('errorMessage')).trim(),
      'Cannot play file "Bin/Melody/02.wav". Its sound encoding (GSM 6.10) is not one this game plays.',
    );
    assert.equal(await game.value('Gauge1'), counted);
  });
});
