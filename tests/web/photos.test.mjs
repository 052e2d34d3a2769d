// Photos as phones store them, one for each EXIF orientation: the page shows every one standing as
// it was taken, the scene the desktop and Windows show, turned by the game's reading of the tag.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';

import { copyOfSite, kRepo, openGame, servedDuringTest } from './game_page.mjs';

// JPEG keeps flat colours within a few levels.
const kTolerance = 8;
const kScene = { topLeft: [255, 0, 0], topRight: [0, 255, 0], bottomLeft: [0, 0, 255], bottomRight: [255, 255, 0] };

describe('photos', () => {
  let photos;
  before(async () => {
    photos = await mkdtemp(path.join(os.tmpdir(), 'kelmora-photos-'));
    await promisify(execFile)(path.join(kRepo, 'tests/support/make_photos.sh'), [photos]);
  });
  after(() => rm(photos, { recursive: true, force: true }));

  for (let orientation = 1; orientation <= 8; ++orientation) {
    test(`a photo tagged with orientation ${orientation} stands as it was taken`, async (t) => {
      const folder = await copyOfSite(t);
      for (let n = 0; n <= 24; ++n) {
        await copyFile(path.join(photos, `orientation-${orientation}.jpg`), path.join(folder, `Bin/Image/${n}.jpg`));
      }
      const game = await openGame(t, (await servedDuringTest(t, folder)).url);
      // The picture under the board, read from the page's own canvas: the tiles cover it on screen.
      await game.waitFor(() => document.querySelector('#Image1 canvas')?.width > 0);
      const corners = await game.page.evaluate(() => {
        const picture = document.querySelector('#Image1 canvas');
        const { width, height } = picture;
        const g = new OffscreenCanvas(width, height).getContext('2d');
        g.drawImage(picture, 0, 0);
        const at = (x, y) => [...g.getImageData(x, y, 1, 1).data.subarray(0, 3)];
        const inset = 4;
        return {
          topLeft: at(inset, inset),
          topRight: at(width - 1 - inset, inset),
          bottomLeft: at(inset, height - 1 - inset),
          bottomRight: at(width - 1 - inset, height - 1 - inset),
        };
      });
      for (const [corner, colour] of Object.entries(kScene)) {
        const off = Math.max(...colour.map((c, i) => Math.abs(c - corners[corner][i])));
        assert.ok(off <= kTolerance, `the ${corner} corner is ${corners[corner]}, not ${colour}`);
      }
    });
  }
});
