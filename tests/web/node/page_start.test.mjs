// What the page's start decides, alone in Node: when the service worker keeps the site, so that the
// rest of the Bin folder waits for it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { whenKept } from '../../../web/page/script/keeping.js';

// A page whose service worker registers as `registration` says (or fails when it is an Error);
// what it was asked to do, and the listeners it was given.
function pageWith({ supported = true, controller = null, registration = {}, readyState = 'complete' } = {}) {
  const did = [];
  const listeners = {};
  const serviceWorker = {
    controller,
    addEventListener: (type, listener) => { listeners[type] = listener; },
    register: async (script) => {
      did.push(`register ${script}`);
      if (registration instanceof Error) throw registration;
      return registration;
    },
  };
  const window = {
    document: { readyState },
    navigator: supported ? { serviceWorker } : {},
    addEventListener: (type, listener) => { listeners[`window ${type}`] = listener; },
    setTimeout: (go) => go(),
  };
  return { window, did, listeners };
}

// Whether `promise` is done once what waits has run.
async function isDone(promise) {
  let done = false;
  promise.then(() => { done = true; });
  for (let i = 0; i < 10; ++i) await null;
  return done;
}

// A service worker still installing, whose state the test moves on.
function installing() {
  const worker = { state: 'installing', listeners: [] };
  worker.addEventListener = (type, listener) => worker.listeners.push(listener);
  worker.become = (state) => {
    worker.state = state;
    for (const listener of worker.listeners) listener();
  };
  return worker;
}

describe('the service worker\'s keeping of the site', () => {
  for (const { page, why } of [
    { page: { supported: false }, why: 'no service worker in this browser' },
    { page: { controller: {} }, why: 'one has the page already' },
    { page: { registration: new Error('refused') }, why: 'it cannot be registered' },
    { page: { registration: {} }, why: 'one was there, neither installing nor waiting' },
  ]) {
    test(`nothing waits for it when ${why}`, async () => {
      const { window } = pageWith(page);
      assert.ok(await isDone(whenKept({ window, settled: Promise.resolve() })));
    });
  }

  test('it is registered only once the page has loaded and the window is on screen', async () => {
    let show;
    const settled = new Promise((go) => { show = go; });
    const { window, did, listeners } = pageWith({ readyState: 'loading', registration: { installing: installing() } });
    const kept = whenKept({ window, settled });
    await isDone(kept);
    show();
    await isDone(kept);
    assert.deepEqual(did, [], 'registered before the page had loaded');
    listeners['window load']();
    await isDone(kept);
    assert.deepEqual(did, ['register sw.js']);
  });

  test('the files wait until it has taken the page over, or its install has failed', async () => {
    const taken = pageWith({ registration: { installing: installing() } });
    const takenOver = whenKept({ window: taken.window, settled: Promise.resolve() });
    assert.equal(await isDone(takenOver), false, 'went on while it was installing');
    taken.listeners.controllerchange();
    assert.ok(await isDone(takenOver));

    const worker = installing();
    const failed = pageWith({ registration: { installing: worker } });
    const failing = whenKept({ window: failed.window, settled: Promise.resolve() });
    assert.equal(await isDone(failing), false, 'went on while it was installing');
    worker.become('installed');
    assert.equal(await isDone(failing), false, 'went on before it took the page over');
    worker.become('redundant');
    assert.ok(await isDone(failing));
  });
});
