// The game's messages to the page, alone in Node: each applied once and in the worker's order,
// whether it came through the shared ring or by message, in any interleaving of the two; a ring
// that is full, or a message that hands over more than its typed arrays, goes by message.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { createReceiver, createSender, createSharedMemory } from '../../../web/page/script/hand_over.js';

// A worker and a page joined as the site joins them, with a ring of `ringBytes`; the worker's posts
// wait in `inFlight` until the test delivers them, as the browser would later. `applied` is what
// the page applied, by the messages' `n`.
function joined({ ringBytes = 1 << 12, share = true, now } = {}) {
  const inFlight = [];
  const applied = [];
  const page = createReceiver({
    apply: (m) => (m.kind === 'nudge' ? page.read() : applied.push(m.n)),
    shared: share ? createSharedMemory(ringBytes) : null,
    now,
  });
  const worker = createSender({
    post: (message, transfer) => inFlight.push({ message, transfer }),
    nudge: () => inFlight.push({ message: { kind: 'nudge' } }),
  });
  if (share) worker.share(page.shared);
  const deliver = () => {
    for (const { message } of inFlight.splice(0)) page.received(message);
  };
  return { page, worker, inFlight, applied, deliver };
}

const posted = (inFlight) => inFlight.filter(({ message }) => message.kind !== 'nudge').map(({ message }) => message.n);

describe('the hand-over of the game\'s messages to the page', () => {
  test('through the ring, read in the input\'s handler: each message once, the nudges that come later add nothing', () => {
    const { page, worker, inFlight, applied, deliver } = joined();
    for (let n = 1; n <= 3; ++n) worker.send({ kind: 'draw', n });
    assert.deepEqual(posted(inFlight), [], 'a message that fits went by message too');
    worker.send({ kind: 'answered', n: 4 });
    page.answered(1);
    page.waitFor(1, 8);
    assert.deepEqual(applied, [1, 2, 3, 4]);
    deliver();
    assert.deepEqual(applied, [1, 2, 3, 4]);
    assert.equal(page.sharing, true);
  });

  test('a message that hands over a picture goes by message, and what followed it in the ring waits for it', () => {
    let spins = 0;
    const { page, worker, inFlight, applied, deliver } = joined({ now: () => spins++ });
    worker.send({ kind: 'draw', n: 1 });
    worker.send({ kind: 'picture', n: 2, bitmap: {} }, [{}]);
    worker.send({ kind: 'draw', n: 3 });
    assert.deepEqual(posted(inFlight), [2]);
    page.waitFor(1, 1000);
    assert.deepEqual(applied, [1], 'a message was applied before the one ahead of it');
    assert.ok(spins < 3, 'the page went on waiting for a message that can only come by message');
    deliver();
    assert.deepEqual(applied, [1, 2, 3]);
  });

  test('typed arrays ride in the ring as bytes, whole, also round its end', () => {
    const { page, worker, applied } = joined({ ringBytes: 256 });
    const received = [];
    const shown = createReceiver({ apply: (m) => received.push(m), shared: page.shared });
    for (let n = 1; n <= 6; ++n) {
      const samples = Int16Array.from({ length: 40 }, (_, i) => n * 100 - i);
      worker.send({ kind: 'sound', n, samples, rate: 22050 }, [samples.buffer]);
      shown.read();
    }
    assert.deepEqual(applied, []);
    assert.deepEqual(received.map((m) => [m.n, m.rate, m.samples.constructor.name, m.samples[0], m.samples[39]]),
      [1, 2, 3, 4, 5, 6].map((n) => [n, 22050, 'Int16Array', n * 100, n * 100 - 39]));
  });

  test('a ring the page has not read goes full: what does not fit goes by message, in order with the rest', () => {
    const { page, worker, inFlight, applied, deliver } = joined({ ringBytes: 128 });
    for (let n = 1; n <= 6; ++n) worker.send({ kind: 'draw', n, words: 'x'.repeat(20) });
    const byMessage = posted(inFlight);
    assert.ok(byMessage.length > 0 && byMessage.length < 6, `by message: ${byMessage}`);
    deliver();
    page.read();
    assert.deepEqual(applied, [1, 2, 3, 4, 5, 6]);
    worker.send({ kind: 'draw', n: 7 });
    assert.deepEqual(posted(inFlight), [], 'the ring read was not used again');
    page.read();
    assert.deepEqual(applied, [1, 2, 3, 4, 5, 6, 7]);
  });

  test('a page that shares no memory, or whose worker never took it, has everything by message and never waits', () => {
    for (const share of [false, true]) {
      const inFlight = [];
      const applied = [];
      const page = createReceiver({ apply: (m) => applied.push(m.n), shared: share ? createSharedMemory(256) : null });
      const worker = createSender({ post: (message) => inFlight.push(message), nudge: assert.fail });
      worker.send({ kind: 'draw', n: 1 });
      worker.send({ kind: 'draw', n: 2 });
      assert.equal(page.sharing, false);
      for (const message of inFlight.reverse()) page.received(message);
      assert.deepEqual(applied, [1, 2], `sharing ${share}`);
    }
  });
});
