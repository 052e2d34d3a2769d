// The game's events, one at a time: what arrives while one runs waits its turn, even while the
// running one waits for a file. What the game hands over to draw is drawn when it waits.

const queue = [];
let running = false;
let call = null;

// The page's work is cut into turns of the browser of a few milliseconds each, between which it
// paints and takes the child's taps: a slow phone runs them four times slower, and a turn of more
// than about 50 ms there is felt as a stall.
const kTurnMs = 8;
let turnBegan = performance.now();
const turnIsLong = () => performance.now() - turnBegan > kTurnMs;

// Goes on in a turn of its own, after what the browser has waiting.
export async function nextTurn() {
  if (globalThis.scheduler?.yield) {
    await globalThis.scheduler.yield();
  } else {
    await new Promise((go) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = go;
      channel.port2.postMessage(null);
    });
  }
  turnBegan = performance.now();
}

// What the game hands over to draw is drawn when the game waits: when it has asked whether a file
// is there (so that drawing and the network overlap) and when its event is over.
const drawing = [];
export function drawLater(work) {
  drawing.push(work);
}
// Draws all that waits, now.
export function drawNow() {
  for (const work of drawing.splice(0)) work();
}
// Draws all that waits, in turns; in the order handed over, also when a second call draws
// meanwhile.
export async function draw() {
  while (drawing.length) {
    if (turnIsLong()) await nextTurn();
    drawing.shift()?.();
  }
}

// The game's entry points, once it has loaded: `run(name, arg)` calls one and ends with it. The
// calls that start the game, `starting` ([name, arg] each), go first, ahead of the input that
// waited for the game; done once they all are.
export function connect(run, starting) {
  call = run;
  const started = starting.map(([name, arg]) => new Promise((done) => queue.push({ name, arg, done })));
  queue.unshift(...queue.splice(queue.length - starting.length));
  if (!running) pump();
  return Promise.all(started);
}

// Queues a call of the game; `key` marks events of which one waiting is enough (a timer's tick, a
// pointer's move), `valid` says at its turn whether it still counts.
export function post(name, arg, key, valid) {
  if (key && queue.some((e) => e.key === key)) return Promise.resolve();
  return new Promise((done) => {
    queue.push({ name, arg, key, valid, done });
    if (!running && call) pump();
  });
}

async function pump() {
  running = true;
  turnBegan = performance.now();
  while (queue.length) {
    if (turnIsLong()) await nextTurn();
    const event = queue.shift();
    if (event.valid && !event.valid()) {
      event.done();
      continue;
    }
    try {
      await call(event.name, event.arg);
      await draw();
    } catch (error) {
      console.error(error);
    }
    event.done();
  }
  running = false;
}
