// The game's random draws, from the browser's generator, which the browser seeds once per page.

// Draws from `generator` (Math.random unless a test hands its own).
export function createRandom(generator = Math.random) {
  return {
    below: (n) => Math.floor(generator() * n),
  };
}
