// Broken files in the site's Bin folder: the error box over the game, closed by Enter or OK, and
// the game going on beneath it as on the desktop.
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { describe, test } from 'node:test';

import { contentType } from '../../tools/serve_site.mjs';
import {
  answerAndSeeThePicture,
  copyOfSite,
  hides,
  kBuiltInPicture,
  kSiteFolder,
  openGame,
  servedDuringTest,
  watch,
} from './game_page.mjs';

// Waits for the error box and checks what it says.
async function errorBoxShows(game) {
  await game.waitFor(() => document.getElementById('errorBox').open);
  assert.match(await game.text('errorBox'), /Kelmora 1\.0/);
  assert.notEqual((await game.text('errorMessage')).trim(), '', 'the error box has no message');
}

function errorBoxClosed(game) {
  return game.waitFor(() => !document.getElementById('errorBox').open);
}

describe('broken files', () => {
  test('unreadable pictures bring the error box, the round goes on over the built-in picture', async (t) => {
    const folder = await copyOfSite(t);
    for (let n = 0; n <= 24; ++n) await writeFile(path.join(folder, `Bin/Image/${n}.jpg`), 'not a picture\n');
    const game = await openGame(t, (await servedDuringTest(t, folder)).url);
    await errorBoxShows(game);

    // The box is modal: a click on the board does not answer.
    const { quotient } = await game.problem();
    const tile = await game.tileWithCaption(quotient);
    await game.click(tile);
    assert.equal(await game.value('Gauge2'), 0, 'an answer was taken through the error box');
    await game.page.keyboard.press('Enter');
    await errorBoxClosed(game);

    assert.equal(await answerAndSeeThePicture(game), kBuiltInPicture);
    // The next picture, chosen at the end of the next deal, is as broken: the box again, OK this time.
    await game.playPerfectRound();
    await game.click('xpButton26');
    await errorBoxShows(game);
    await game.click('errorOk');
    await errorBoxClosed(game);
    assert.equal(await answerAndSeeThePicture(game), kBuiltInPicture);
  });

  test('a picture claiming 65,500 x 65,500 pixels brings the error box naming it, as on every view', async (t) => {
    const folder = await copyOfSite(t);
    const claiming = await readFile(path.join(folder, 'Bin/Image/0.jpg'));
    const frame = claiming.findIndex((b, i) => b === 0xff && [0xc0, 0xc1, 0xc2].includes(claiming[i + 1]));
    claiming.set([0xff, 0xdc, 0xff, 0xdc], frame + 5);
    for (let n = 0; n <= 24; ++n) await writeFile(path.join(folder, `Bin/Image/${n}.jpg`), claiming);
    const game = await openGame(t, (await servedDuringTest(t, folder)).url);
    await errorBoxShows(game);
    assert.match((await game.text('errorMessage')).trim(),
      /^Cannot show file "Bin\/Image\/\d+\.jpg"\. Its picture of 65500 x 65500 pixels is larger than 64 megapixels\.$/);
    await game.page.keyboard.press('Enter');
    await errorBoxClosed(game);
    assert.equal(await answerAndSeeThePicture(game), kBuiltInPicture);
  });

  // The connection drops halfway through every picture of the Bin folder: at once, or only once the
  // game has gone on without its start picture, which the page was still fetching ahead when the
  // game asked for it.
  for (const { when, afterStart } of [
    { when: 'at once', afterStart: false },
    { when: 'after the game has gone on without it', afterStart: true },
  ]) {
    test(`a picture cut off by a lost connection ${when} brings the error box, and the game goes on`, async (t) => {
      const cutOff = [];
      let dropping = !afterStart;
      const drop = (response) => setTimeout(() => response.destroy(), 50);
      const server = createServer(async (request, response) => {
        const file = path.join(kSiteFolder, decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const served = file.endsWith('/') ? path.join(file, 'index.html') : file;
        const bytes = await readFile(served).catch(() => null);
        if (!bytes) return response.writeHead(404).end();
        // The page's own files under their types, as every host sends them: a browser may refuse to
        // run the game's worker from a script under none.
        if (!/\/Bin\/Image\//.test(request.url)) {
          return response.writeHead(200, { 'Content-Length': bytes.length, 'Content-Type': contentType(served) }).end(bytes);
        }
        response.writeHead(200, { 'Content-Length': bytes.length });
        response.write(bytes.subarray(0, bytes.length >> 1));
        if (dropping) drop(response);
        else cutOff.push(response);
      });
      await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
      t.after(() => new Promise((closed) => server.close(closed)));
      const game = await openGame(t, `http://127.0.0.1:${server.address().port}/`);
      dropping = true;
      cutOff.forEach(drop);
      await errorBoxShows(game);
      assert.match(await game.text('errorMessage'), /Cannot open file "Bin\/Image\/\d+\.jpg"\. Read error/);
      await game.page.keyboard.press('Enter');
      await errorBoxClosed(game);
      assert.equal(await answerAndSeeThePicture(game), kBuiltInPicture);
    });
  }

  test('a broken wrong-answer sound brings the error box and the answer is not judged', async (t) => {
    const folder = await copyOfSite(t);
    await writeFile(path.join(folder, 'Bin/Melody/02.wav'), 'RIFF, but not a sound\n');
    const game = await openGame(t, (await servedDuringTest(t, folder)).url);
    const problem = await game.text('Panel1');
    const tile = await game.wrongTile();
    const watching = await watch(game, tile);
    await game.click(tile);
    await errorBoxShows(game);
    // The message can be selected, to be copied into a question to someone who knows.
    const { x, y } = await game.centreOf('errorMessage');
    await game.page.mouse.click(x, y, { count: 3 });
    const selected = await game.page.evaluate(() => window.getSelection().toString());
    assert.equal(selected.trim(), (await game.text('errorMessage')).trim());
    await game.page.keyboard.press('Enter');
    await errorBoxClosed(game);
    const looks = await watching.stop();
    assert.equal(hides(looks), 0, 'the wrong answer blinked');
    assert.equal(await game.value('Gauge1'), 0, 'the wrong answer was counted');
    assert.equal(await game.text('Panel1'), problem);
    await answerAndSeeThePicture(game);
  });
});
