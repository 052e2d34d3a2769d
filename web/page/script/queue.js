// The game's events, one at a time: what arrives while one runs waits its turn, even while the
// running one waits for a file. What the game hands over to draw is drawn when it waits.

const queue = [];
let running = false;
let call = null;

// What the game hands over to draw is drawn when the game waits: when it has asked whether a file
// is there (so that drawing and the network overlap) and when its event is over.
const drawing = [];
export function drawLater(work) {
  drawing.push(work);
}
export function drawNow() {
  for (const work of drawing.splice(0)) work();
}

// The game's entry points, once it has loaded: `run(name, arg)` calls one and ends with it.
export function connect(run) {
  call = run;
  if (!running && queue.length) pump();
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
  while (queue.length) {
    const event = queue.shift();
    if (event.valid && !event.valid()) {
      event.done();
      continue;
    }
    try {
      await call(event.name, event.arg);
      drawNow();
    } catch (error) {
      console.error(error);
    }
    event.done();
  }
  running = false;
}
