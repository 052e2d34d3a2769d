// The window's place in the browser's viewport, which the page's early script keeps from the first
// paint on: the density the game was started at, the window's device pixels per layout pixel now
// (its scale on screen times the screen's density), and what is told when that changes.

import { windowSize } from './protocol.js';

// The window of the page `document`, placed by the early script `early`; `onScale()` is called at
// each new scale from now on.
export function createPlacing({ document, early, onScale }) {
  const view = document.defaultView;
  const windowEl = document.getElementById('window');
  // The style sheet sizes the window, its menu bar and its client area by these.
  for (const [name, size] of Object.entries(windowSize)) windowEl.style.setProperty(`--${name}`, `${size}px`);
  view.addEventListener('kelmoraplaced', () => onScale());
  return {
    startDensity: view.devicePixelRatio || 1,
    get deviceScale() {
      return early.deviceScale;
    },
  };
}
