// The game's messages to the page, each handed over once and applied in the order the game's worker
// made them: by the worker's messages, or, where the page shares memory with the worker, written
// into a ring in that memory, which the page reads as soon as it looks: inside the handler of the
// input it waits on, before the browser draws its next frame, or when the worker's nudge comes.
//
// The worker numbers every message and sends each by one way only: into the ring when the page
// shares one and the message fits (its typed arrays ride as bytes; anything else it hands over, a
// picture's bitmap, goes by message), else by message. The page applies them by their numbers: a
// message comes once, and one that came early waits for those before it.

// The ring's header: bytes written (the worker's), bytes read (the page's), whether the worker has
// taken the memory; then the ring, whose size is a power of two.
const kWritten = 0, kRead = 1, kTaken = 2;
const kHeaderBytes = 16;
const kRingBytes = 1 << 21;

// Memory for the page to share with the worker, `ringBytes` (a power of two) of ring.
export function createSharedMemory(ringBytes = kRingBytes) {
  return new SharedArrayBuffer(kHeaderBytes + ringBytes);
}

function ringOf(memory) {
  return { header: new Int32Array(memory, 0, kHeaderBytes / 4), bytes: new Uint8Array(memory, kHeaderBytes) };
}

// Copies `from` into the ring at byte count `at`, round its end.
function put(bytes, at, from) {
  const start = at % bytes.length;
  const first = Math.min(from.length, bytes.length - start);
  bytes.set(from.subarray(0, first), start);
  bytes.set(from.subarray(first), 0);
}

function get(bytes, at, length) {
  const start = at % bytes.length;
  const first = Math.min(length, bytes.length - start);
  const out = new Uint8Array(length);
  out.set(bytes.subarray(start, start + first));
  out.set(bytes.subarray(0, length - first), first);
  return out;
}

// A message as the ring holds it: its length, the length of its words (the message in JSON, its
// typed arrays left out and named with their type and length), the words, and the arrays' bytes.
// None when it hands over anything but its typed arrays' buffers.
function encode(seq, message, transfer) {
  const arrays = Object.entries(message).filter(([, value]) => ArrayBuffer.isView(value));
  const buffers = arrays.map(([, value]) => value.buffer);
  if (!transfer.every((t) => buffers.includes(t))) return null;
  const words = { ...message, seq, arrays: arrays.map(([field, value]) => [field, value.constructor.name, value.byteLength]) };
  for (const [field] of arrays) delete words[field];
  const text = new TextEncoder().encode(JSON.stringify(words));
  const body = new Uint8Array(8 + text.length + arrays.reduce((sum, [, value]) => sum + value.byteLength, 0));
  const lengths = new DataView(body.buffer);
  lengths.setUint32(0, body.length - 4, true);
  lengths.setUint32(4, text.length, true);
  body.set(text, 8);
  let at = 8 + text.length;
  for (const [, value] of arrays) {
    body.set(new Uint8Array(value.buffer, value.byteOffset, value.byteLength), at);
    at += value.byteLength;
  }
  return body;
}

function decode(body) {
  const textLength = new DataView(body.buffer).getUint32(0, true);
  const { seq, arrays, ...message } = JSON.parse(new TextDecoder().decode(body.subarray(4, 4 + textLength)));
  let at = 4 + textLength;
  for (const [field, type, length] of arrays) {
    message[field] = new globalThis[type](body.slice(at, at + length).buffer);
    at += length;
  }
  return { seq, message };
}

// The worker's side: `post(message, transfer)` posts to the page, `nudge()` tells the page that
// the ring holds messages. Gives `share(memory)`, the memory the page shares, and `send(message,
// transfer)`.
export function createSender({ post, nudge }) {
  let seq = 0;
  let ring = null;
  return {
    share(memory) {
      ring = ringOf(memory);
      Atomics.store(ring.header, kTaken, 1);
    },
    send(message, transfer = []) {
      seq += 1;
      const body = ring && encode(seq, message, transfer);
      if (body) {
        const written = Atomics.load(ring.header, kWritten) >>> 0;
        const free = ring.bytes.length - ((written - Atomics.load(ring.header, kRead)) >>> 0);
        if (body.length <= free) {
          put(ring.bytes, written, body);
          Atomics.store(ring.header, kWritten, (written + body.length) | 0);
          nudge();
          return;
        }
      }
      post({ ...message, seq }, transfer);
    },
  };
}

// The page's side: `apply(message)` applies one of the game's messages, those that come by message
// unnumbered (the worker's nudge) at once, the others in order; `now()` gives the time in ms.
// Gives `shared`, the memory to share with the worker on a page that may (else null), `received`
// for each of the worker's messages, `read()`, which applies what the ring holds, `answered(answer)`
// for the game's word that it has handled the input numbered `answer`, and `waitFor(answer, ms)`,
// which applies the game's messages until that word comes, a message before it comes by message, or
// `ms` have gone.
export function createReceiver({ apply, shared = null, now = () => performance.now() }) {
  const ring = shared && ringOf(shared);
  const early = new Map();  // the messages that came before one numbered lower, by number
  let next = 1;
  let answered = 0;

  function take(seq, message) {
    early.set(seq, message);
    for (let m = early.get(next); m; m = early.get(next)) {
      early.delete(next);
      next += 1;
      apply(m);
    }
  }

  function read() {
    if (!ring) return;
    let done = Atomics.load(ring.header, kRead) >>> 0;
    const written = Atomics.load(ring.header, kWritten) >>> 0;
    while (done !== written) {
      const length = new DataView(get(ring.bytes, done, 4).buffer).getUint32(0, true);
      const { seq, message } = decode(get(ring.bytes, done + 4, length));
      done = (done + 4 + length) >>> 0;
      Atomics.store(ring.header, kRead, done | 0);
      take(seq, message);
    }
  }

  return {
    shared,
    // Whether the worker reads the shared memory: a worker that cannot share it never took it.
    get sharing() {
      return ring !== null && Atomics.load(ring.header, kTaken) === 1;
    },
    received(data) {
      if (data.seq === undefined) apply(data);
      else take(data.seq, data);
    },
    read,
    answered(answer) {
      answered = answer;
    },
    waitFor(answer, ms) {
      const until = now() + ms;
      do read(); while (answered < answer && early.size === 0 && now() < until);
    },
  };
}
