// Which sounds the page keeps decoded, decided in the game's worker: the short ones the game plays
// again and again (the answers', the Go button's), a few of them; a melody, played once a round, is
// not kept.

import { toPage } from './protocol.js';

const kKeptSoundBytes = 1 << 20;  // as the page holds them: 32-bit samples
const kKeptSounds = 4;

// The game's sound device as the worker runs it: `post(message, transfer)` hands the page what to
// play (the worker's messages to the page).
export function createSoundKeeping(post) {
  const kept = [];  // the paths the page keeps decoded, the last used last
  return {
    // Whether the page keeps the sound at `path` decoded.
    keeps: (path) => kept.includes(path),
    // Stops the sound playing; true when the page keeps the sound at `path` decoded, which is now
    // the one to play.
    openKept(path) {
      const at = kept.indexOf(path);
      if (at >= 0) kept.push(...kept.splice(at, 1));
      post({ kind: toPage.openKeptSound, path });
      return at >= 0;
    },
    // The sound at `path`, decoded by the game: 16-bit samples, channels interleaved, copied out
    // of the game's memory for the page.
    openPcm(path, samples, channels, rate) {
      const keep = Math.max(samples.length / channels, 1) * channels * 4 <= kKeptSoundBytes;
      if (keep) kept.push(path);
      const forget = kept.length > kKeptSounds ? kept.shift() : null;
      const copy = samples.slice();
      post({ kind: toPage.openSound, path, samples: copy, channels, rate, keep, forget }, [copy.buffer]);
    },
    play() {
      post({ kind: toPage.playSound });
    },
  };
}
