// The game's random draws, from the browser's generator, which the browser seeds once per page.

// Draws from `generator` (Math.random unless a test hands its own), each one ahead, so that the
// page knows the game's first, which chooses the picture it starts on.
export function createRandom(generator = Math.random) {
  let next = generator();
  const random = {
    below(n) {
      const drawn = random.nextBelow(n);
      next = generator();
      return drawn;
    },
    // What the next draw below n will be.
    nextBelow(n) {
      return Math.floor(next * n);
    },
  };
  return random;
}
