// The game's events, one at a time, in the game's worker: what arrives while one runs waits its
// turn, even while the running one waits for a file. What the game hands over to draw goes to the
// page when it waits.

// The work is cut into turns of a few milliseconds each, between which the worker takes the page's
// messages: a slow phone runs them four times slower.
const kTurnMs = 8;

// Goes on in a turn of its own, after what the browser has waiting.
async function browserTurn() {
  if (globalThis.scheduler?.yield) {
    await globalThis.scheduler.yield();
  } else {
    await new Promise((go) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        channel.port1.close();
        go();
      };
      channel.port2.postMessage(null);
    });
  }
}

// A queue of the game's events. `now` gives the time in ms and `turn` waits for the browser's next
// turn: the page's clock and turns unless a test hands its own.
export function createQueue({ now = () => performance.now(), turn = browserTurn } = {}) {
  const queue = [];
  let running = false;
  let run = null;
  let turnBegan = now();
  const turnIsLong = () => now() - turnBegan > kTurnMs;

  async function nextTurn() {
    await turn();
    turnBegan = now();
  }

  // What the game hands over to draw is drawn when the game waits: when it has asked whether a
  // file is there (so that drawing and the network overlap) and when its event is over.
  const drawing = [];
  function drawLater(work) {
    drawing.push(work);
  }
  // Draws all that waits, now.
  function drawNow() {
    for (const work of drawing.splice(0)) work();
  }
  // Draws all that waits, in turns; in the order handed over, also when a second call draws
  // meanwhile.
  async function draw() {
    while (drawing.length) {
      if (turnIsLong()) await nextTurn();
      drawing.shift()?.();
    }
  }

  async function pump() {
    running = true;
    turnBegan = now();
    while (queue.length) {
      if (turnIsLong()) await nextTurn();
      const event = queue.shift();
      if (event.valid && !event.valid()) {
        event.done();
        continue;
      }
      try {
        await run(event.call, event.arg);
        await draw();
      } catch (error) {
        console.error(error);
      }
      event.done();
    }
    running = false;
  }

  // The game's entry points, once it has loaded: `runner(call, arg)` calls one (one of the
  // protocol's calls) and ends with it. The calls that start the game, `starting` ([call, arg]
  // each), go first, ahead of the input that waited for the game; done once they all are.
  function connect(runner, starting) {
    run = runner;
    const started = starting.map(([call, arg]) => new Promise((done) => queue.push({ call, arg, done })));
    queue.unshift(...queue.splice(queue.length - starting.length));
    if (!running) pump();
    return Promise.all(started);
  }

  // Queues a call of the game (one of the protocol's calls); `key` marks events of which one
  // waiting is enough (a timer's tick, a pointer's move), `valid` says at its turn whether it
  // still counts. Done once the call and its drawing are.
  function post(call, arg, key, valid) {
    if (key && queue.some((e) => e.key === key)) return Promise.resolve();
    return new Promise((done) => {
      queue.push({ call, arg, key, valid, done });
      if (!running && run) pump();
    });
  }

  return { drawLater, drawNow, draw, connect, post };
}
