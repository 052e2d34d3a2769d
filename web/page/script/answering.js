// The person's input handed to the game's worker. Where the page shares memory with the worker,
// an input the game answers at once (a release, a press, a menu item, a key) waits in its handler,
// a few milliseconds at most, for what the game draws for it, so that the browser's next frame
// shows the answer: after a tap the browser draws before it hands the page any message.

import { calls, toGame } from './protocol.js';

const kAnswering = new Set([calls.pointerUp, calls.press, calls.menu, calls.keyDown, calls.keyUp]);
// Long enough for the game's answer on a slow phone, short enough that a busy worker costs the
// page no more than half a frame.
const kWaitMs = 8;

// Posts to `worker` the game's call `call` (one of the protocol's) with `arg` and `key` (of which
// one may wait); `handOver` (hand_over.js) applies the game's answer while the input waits.
export function createAnswering({ worker, handOver }) {
  let answers = 0;
  return (call, arg, key) => {
    const waits = kAnswering.has(call) && handOver.sharing;
    const answer = waits ? ++answers : undefined;
    worker.postMessage({ kind: toGame.call, call: call.name, arg, key, answer });
    if (waits) handOver.waitFor(answer, kWaitMs);
  };
}
