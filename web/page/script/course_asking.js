// Asks the game's worker, which the teachers' page starts without a game, what a course says: the
// game's own grammar writes a teacher's choices as a course text and reads one back, with its words
// and its fault, so that the page holds no second copy of either.

import { toGame, toPage } from './protocol.js';

export function createCourseAsking(worker) {
  const waiting = new Map();  // the answers awaited, by number
  let asked = 0;
  const fromGame = {
    [toPage.courseSaid]({ id, said }) {
      waiting.get(id)?.(said);
      waiting.delete(id);
    },
  };
  worker.addEventListener('message', ({ data }) => fromGame[data.kind]?.(data));
  const ask = (question) => new Promise((done) => {
    const id = ++asked;
    waiting.set(id, done);
    worker.postMessage({ kind: toGame.course, id, ...question });
  });
  return {
    // What the text says: { text, fault, words, divisors, settings: [{ name, label, chosen }] }.
    read: (text, lang) => ask({ read: text, lang }),
    // The same of the shortest text that plays `divisors` in their order with the settings named in
    // `chosen` at their second value.
    write: (divisors, chosen, lang) => ask({ divisors: divisors.join(''), chosen: chosen.join(' '), lang }),
  };
}
