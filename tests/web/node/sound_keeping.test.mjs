// Which sounds the page keeps decoded, as the game's worker decides, alone in Node: the short ones,
// the last four used, and what goes to the page each time.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

// The module beside the protocol's module, made as the build makes it.
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const folder = mkdtempSync(path.join(tmpdir(), 'kelmora-sound-keeping-'));
after(() => rmSync(folder, { recursive: true, force: true }));
execFileSync('python3', [path.join(root, 'tools/protocol.py'), 'script', path.join(root, 'web/protocol.json'), path.join(folder, 'protocol.js')]);
writeFileSync(path.join(folder, 'package.json'), '{"type": "module"}');
copyFileSync(path.join(root, 'web/page/script/sound_keeping.js'), path.join(folder, 'sound_keeping.js'));
const { createSoundKeeping } = await import(pathToFileURL(path.join(folder, 'sound_keeping.js')));
const { toPage } = await import(pathToFileURL(path.join(folder, 'protocol.js')));

// The keeping, and what it hands the page: [kind, path, keep, forget] each.
function keeping() {
  const posted = [];
  const sound = createSoundKeeping((message, transfer = []) => {
    if (message.kind === toPage.openSound) assert.deepEqual(transfer, [message.samples.buffer], 'the samples are handed over');
    posted.push([message.kind, message.path, message.keep, message.forget]);
  });
  return { sound, posted };
}
// A sound of `frames` frames in `channels` channels.
const samples = (frames, channels = 1) => new Int16Array(frames * channels);

describe('the sounds the page keeps decoded', () => {
  test('a short sound is kept and opened from the page the next time; a melody never is', () => {
    const { sound, posted } = keeping();
    const cases = [['right.wav', samples(100)], ['melody.wav', samples(200_000, 2)]];
    for (const [path, pcm] of cases) {
      assert.equal(sound.openKept(path), false);
      sound.openPcm(path, pcm, pcm.length === 100 ? 1 : 2, 22050);
    }
    assert.equal(sound.openKept('right.wav'), true);
    assert.equal(sound.openKept('melody.wav'), false);
    assert.deepEqual(posted, [
      [toPage.openKeptSound, 'right.wav', undefined, undefined], [toPage.openSound, 'right.wav', true, null],
      [toPage.openKeptSound, 'melody.wav', undefined, undefined], [toPage.openSound, 'melody.wav', false, null],
      [toPage.openKeptSound, 'right.wav', undefined, undefined], [toPage.openKeptSound, 'melody.wav', undefined, undefined],
    ]);
  });

  test('kept up to 1 MiB as the page holds it, four at most, the one used longest ago let go of first', () => {
    const { sound, posted } = keeping();
    sound.openPcm('limit.wav', samples(1 << 18), 1, 8000);
    sound.openPcm('over.wav', samples((1 << 18) + 1), 1, 8000);
    for (const path of ['a.wav', 'b.wav', 'c.wav']) sound.openPcm(path, samples(10), 1, 8000);
    sound.openKept('limit.wav');  // used again: now the last to go
    sound.openPcm('d.wav', samples(10), 1, 8000);
    sound.openPcm('e.wav', samples(10), 1, 8000);
    const opened = posted.filter(([kind]) => kind === toPage.openSound).map(([, path, keep, forget]) => [path, keep, forget]);
    assert.deepEqual(opened, [['limit.wav', true, null], ['over.wav', false, null], ['a.wav', true, null],
      ['b.wav', true, null], ['c.wav', true, null], ['d.wav', true, 'a.wav'], ['e.wav', true, 'b.wav']]);
    // What the game's files are told is kept on the page, and so needs no asking again.
    assert.deepEqual(['limit.wav', 'over.wav', 'a.wav', 'b.wav', 'c.wav', 'd.wav', 'e.wav'].filter(sound.keeps),
      ['limit.wav', 'c.wav', 'd.wav', 'e.wav']);
  });
});
