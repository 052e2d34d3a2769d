// Files of the Bin folder, fetched from the page's server (through the service worker, which keeps
// them) and held by the page only until the game has what it needs from them.

import { meansAbsent } from './hosts.js';

// How long the game may wait for a file still on its way: six frames. A file that has not come by
// then counts as there; a sound that is still on its way when the game opens it is left out that
// once, and a picture is shown when it comes.
const kHoldMs = 100;
// The most the page holds of files it fetched ahead itself and has not yet used. Beyond it, a file
// fetched ahead is left to the browser's keeping, and asked of it again when the game needs it.
const kHeldBytes = 16 << 20;

// What the server's answer means to the game: absent, as a missing file is on the desktop, or the
// file's bytes, or the reason it cannot be read. `again`: the answer is not kept, and the next use
// of the file asks again (a server error, no network, a connection lost halfway). `fetch` is the
// page's, or a test's.
export async function askServer(path, fetch) {
  let response;
  try {
    response = await fetch(path);
  } catch {
    return { absent: true, again: true };
  }
  if (meansAbsent(response)) return { absent: true };
  if (!response.ok) {
    return { reason: `${response.status} ${response.statusText}`.trim(), again: response.status >= 500 };
  }
  // A connection lost halfway leaves the file unreadable, as a read error does on the desktop.
  const body = await response.arrayBuffer().catch(() => null);
  return body ? { bytes: new Uint8Array(body) } : { reason: 'Read error', again: true };
}

// The files, for the game: `ask(path)` is the answer for a file (askServer's, or a teacher's set's),
// `teacherSet` says whether a teacher's set is in use, `binFiles` names the Bin folder's files,
// `serviceWorker()` is the worker that keeps the site's files, once it has taken the page over, and
// `draw` draws what waits while the game waits for a file (the queue's), and `decoded(path)` says
// whether the page keeps the sound at `path` decoded, so that the game needs none of its bytes.
export function createFiles({ ask, teacherSet, binFiles, serviceWorker, draw, decoded = () => false }) {
  // Each file asked for: { answer (a promise), settled (the answer once in), wanted (the game has
  // asked for it) }.
  const held = new Map();
  let heldBytes = 0;

  function forget(path, entry) {
    if (held.get(path) !== entry) return;
    held.delete(path);
    if (entry.settled?.bytes) heldBytes -= entry.settled.bytes.length;
  }

  // Fetches the file for the game's use, or ahead of it. A fetch ahead keeps no answer that is not
  // kept, nor bytes beyond what the page may hold, unless the game has asked for the file while it
  // was on its way: the game's own answer stays until the game has used it, even a failure, which
  // the game must see, and one that is not kept is asked again at the game's next use.
  function fetchOnce(path, ahead) {
    const entry = { settled: null, wanted: !ahead };
    entry.answer = ask(path).then((answer) => {
      if (ahead && answer.again && !entry.wanted) {
        forget(path, entry);
      } else if (ahead && !entry.wanted && answer.bytes && heldBytes + answer.bytes.length > kHeldBytes) {
        forget(path, entry);
        answer = { kept: true };  // in the browser's keeping, not here
      } else if (held.get(path) === entry && answer.bytes) {
        heldBytes += answer.bytes.length;
      }
      entry.settled = answer;
      return answer;
    });
    held.set(path, entry);
    return entry;
  }

  // The file as held for the game, unless what is held is an answer not to be kept: then it is asked
  // again.
  function fresh(path) {
    const entry = held.get(path);
    if (!entry || entry.settled?.again) return fetchOnce(path, false);
    entry.wanted = true;
    return entry;
  }

  // The server has said it has no such file: so it stays for the visit.
  const absentForGood = (entry) => Boolean(entry?.settled?.absent && !entry.settled.again);

  const delay = (ms) => new Promise((done) => setTimeout(done, ms));

  const files = {
    // The file's answer, when it is in; null while it is on its way.
    settled(path) {
      return held.get(path)?.settled ?? null;
    },
    // The game asks this before it opens any file, and waits here for the file for a few frames at
    // most: 0 absent, only when the server said so; 2 still on its way after the wait; else 1. The
    // file stays held for the game's use.
    async exists(path) {
      // A sound the page keeps decoded was there this visit and is played from the page: asking
      // for it again would only hold back the tap that plays it.
      if (decoded(path)) return 1;
      try {
        melodyFirst(path);
        const held = delay(kHoldMs);
        const entry = fresh(path);
        draw().catch((error) => console.error(error));
        let answer = await Promise.race([entry.answer, held]);
        // Fetched ahead into the browser's keeping: asked of it now.
        if (answer?.kept) answer = await Promise.race([fresh(path).answer, held]);
        if (!answer || answer.kept) return 2;
        return answer.absent ? 0 : 1;
      } catch (error) {
        console.error(error);
        return 0;
      }
    },
    // The file's answer for a use that comes later: when it is in.
    async later(path) {
      const entry = fresh(path);
      const answer = await entry.answer;
      return answer.kept ? files.later(path) : answer;
    },
    // The game has what it needs from the file: the page lets go of it, but for an absent one.
    used(path) {
      const entry = held.get(path);
      if (entry?.settled && !absentForGood(entry)) forget(path, entry);
    },
    // Has the files fetched ahead, in the order given: by the service worker, which keeps them, once
    // it has taken the page over, else by the page itself, a few at a time; from a teacher's set in
    // use, by the page, which reads them from where it keeps them.
    fetchAhead(paths) {
      const worker = !teacherSet.inUse && serviceWorker();
      // Not those the server has said it has no such file for: they stay absent for the visit.
      if (worker) return worker.postMessage({ ahead: paths.filter((path) => !absentForGood(held.get(path))) });
      for (const path of paths) if (!pending.includes(path) && !fetchedAhead.has(path)) pending.push(path);
      while (fetchers < 3 && pending.length) {
        ++fetchers;
        fetchPending().catch((error) => console.error(error)).finally(() => --fetchers);
      }
    },
  };

  // Each picture's melody, as the game names them.
  const melodies = new Map([...binFiles.rounds, binFiles.final]);

  // A round's melody is needed once its picture is: it goes to the front of what is still to be
  // fetched ahead.
  function melodyFirst(path) {
    const melody = melodies.get(path);
    if (!melody) return;
    if (!teacherSet.inUse) serviceWorker()?.postMessage({ first: melody });
    const at = pending.indexOf(melody);
    if (at > 0) pending.unshift(...pending.splice(at, 1));
  }

  // What the page still has to fetch ahead itself, and what it has fetched ahead.
  const pending = [];
  const fetchedAhead = new Set();
  let fetchers = 0;

  async function fetchPending() {
    while (pending.length) {
      const path = pending.shift();
      fetchedAhead.add(path);
      if (!held.has(path)) await fetchOnce(path, true).answer;
    }
  }

  return files;
}
