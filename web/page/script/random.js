// The game's random draws, from the browser's generator, which the browser seeds once per page.

// Each is drawn one ahead, so that the page knows the game's first, which chooses the picture it
// starts on.
export const random = {
  next: Math.random(),
  below(n) {
    const drawn = random.nextBelow(n);
    random.next = Math.random();
    return drawn;
  },
  // What the next draw below n will be.
  nextBelow(n) {
    return Math.floor(random.next * n);
  },
};
