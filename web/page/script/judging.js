// A teacher's files judged by the game in its worker, as the game judges a file when it opens it:
// the bytes go to the worker and come back with what the game says of them.

// Judges through `post(message, transfer)`, which hands the worker { id, path, bytes }: gives
// `judge(path, bytes)`, a promise of { said, bytes }, and `judged({ id, said, bytes })`, which
// takes the worker's answer.
export function createJudging(post) {
  const awaited = new Map();  // the answers awaited, by number
  let last = 0;
  return {
    judge(path, given) {
      const id = ++last;
      // The bytes are handed over, not copied: a view into a larger buffer goes as a copy of its own.
      const bytes = given.byteLength === given.buffer.byteLength ? given : given.slice();
      post({ id, path, bytes }, [bytes.buffer]);
      return new Promise((done) => awaited.set(id, done));
    },
    judged({ id, said, bytes }) {
      awaited.get(id)?.({ said, bytes });
      awaited.delete(id);
    },
  };
}
