// The game's timers as intervals of the page. A tick waits its turn like any other event, and only
// one per timer waits; a timer stopped or restarted meanwhile drops its waiting tick.

import { calls } from './protocol.js';

// The timers, whose ticks go to the game through `post` (the queue's).
export function createTimers(post) {
  const slots = [];
  const timers = {
    start(index, interval) {
      timers.stop(index);
      const slot = {};
      slot.handle = setInterval(() => post(calls.tick, index, 't' + index, () => slots[index] === slot), interval);
      slots[index] = slot;
    },
    stop(index) {
      const slot = slots[index];
      if (slot) clearInterval(slot.handle);
      slots[index] = null;
    },
  };
  return timers;
}
