// The window's place in the browser's viewport, which the page's early script keeps from the first
// paint on: the density the game was started at, the window's device pixels per layout pixel now
// (its scale on screen times the screen's density), and what is told when that changes.

import { windowSize } from './protocol.js';

const windowEl = document.getElementById('window');
// The style sheet sizes the window, its menu bar and its client area by these.
for (const [name, size] of Object.entries(windowSize)) windowEl.style.setProperty(`--${name}`, `${size}px`);

export const placing = {
  startDensity: window.devicePixelRatio || 1,
  get deviceScale() {
    return globalThis.kelmoraEarly.deviceScale;
  },
  onScale: () => {},
};
addEventListener('kelmoraplaced', () => placing.onScale());
