// The page's queue of the game's events, alone in Node: one event at a time, in the order given,
// the start's calls first, one waiting tick or move per key, and what the game hands over drawn in
// its order once the event is over.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { createQueue } from '../../../web/page/script/queue.js';

// A queue on a clock of its own, which the game's calls move on by `ms` each; and what it did.
function queueOnClock(ms = 0) {
  let time = 0;
  const did = [];
  const queue = createQueue({ now: () => time, turn: async () => { did.push('turn'); } });
  const run = async (call, arg) => {
    did.push(`${call}(${arg})`);
    time += ms;
    await null;  // a call that waits for a file
    queue.drawLater(() => did.push(`drew ${call}`));
  };
  return { queue, did, run };
}

describe('the page\'s queue of events', () => {
  test('input before the game has loaded waits, and goes after the calls that start the game', async () => {
    const { queue, did, run } = queueOnClock();
    const tapped = queue.post('tap', 1);
    const keyed = queue.post('key', 2);
    await queue.connect(run, [['start', 2], ['view'], ['create']]);
    await Promise.all([tapped, keyed]);
    assert.deepEqual(did.filter((d) => !d.startsWith('drew')), ['start(2)', 'view(undefined)', 'create(undefined)', 'tap(1)', 'key(2)']);
  });

  test('an event that arrives while one waits for a file runs after it, and each one\'s drawing follows it', async () => {
    const { queue, did, run } = queueOnClock();
    await queue.connect(run, []);
    await Promise.all([queue.post('a', 1), queue.post('b', 2)]);
    assert.deepEqual(did, ['a(1)', 'drew a', 'b(2)', 'drew b']);
  });

  test('of events with one key, one waits; an event no longer valid at its turn is dropped', async () => {
    const { queue, did, run } = queueOnClock();
    let ticking = true;
    const waiting = [queue.post('move', 3, 'm3'), queue.post('move', 3, 'm3'), queue.post('move', 4, 'm4'),
      queue.post('tick', 0, 't0', () => ticking)];
    ticking = false;
    await queue.connect(run, []);
    await Promise.all(waiting);
    assert.deepEqual(did.filter((d) => !d.startsWith('drew')), ['move(3)', 'move(4)']);
  });

  test('a call that throws is reported and the next one runs', async () => {
    const { queue, did, run } = queueOnClock();
    const { error } = console;
    const reported = [];
    console.error = (e) => reported.push(e.message);
    try {
      await queue.connect(async (call, arg) => {
        if (call === 'bad') throw new Error('bad call');
        return run(call, arg);
      }, []);
      await Promise.all([queue.post('bad', 0), queue.post('good', 1)]);
    } finally {
      console.error = error;
    }
    assert.deepEqual(reported, ['bad call']);
    assert.deepEqual(did, ['good(1)', 'drew good']);
  });

  test('long work is cut into turns of the browser: none among short events, one between events of 9 ms', async () => {
    const turnsBetween = async (ms) => {
      const { queue, did, run } = queueOnClock(ms);
      await queue.connect(run, []);
      await Promise.all([1, 2, 3, 4].map((n) => queue.post('e', n)));
      const calls = did.flatMap((d, at) => (d.startsWith('e(') ? [at] : []));
      return calls.slice(1).map((at, i) => did.slice(calls[i], at).includes('turn'));
    };
    assert.deepEqual(await turnsBetween(1), [false, false, false]);
    assert.deepEqual(await turnsBetween(9), [true, true, true]);
  });

  test('drawing now draws all that waits, in the order handed over', () => {
    const { queue } = queueOnClock();
    const drawn = [];
    queue.drawLater(() => drawn.push(1));
    queue.drawLater(() => drawn.push(2));
    queue.drawNow();
    queue.drawNow();
    assert.deepEqual(drawn, [1, 2]);
  });
});
