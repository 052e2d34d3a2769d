// The game's timers as intervals of the page. A tick waits its turn like any other event, and only
// one per timer waits; a timer stopped or restarted meanwhile drops its waiting tick.

import { post } from './queue.js';

export const timers = {
  slots: [],
  start(index, interval) {
    timers.stop(index);
    const slot = {};
    slot.handle = setInterval(() => post('kelmoraTick', index, 't' + index, () => timers.slots[index] === slot),
      interval);
    timers.slots[index] = slot;
  },
  stop(index) {
    const slot = timers.slots[index];
    if (slot) clearInterval(slot.handle);
    timers.slots[index] = null;
  },
};
