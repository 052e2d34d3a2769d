// Places the window in the browser's viewport: at exactly the window's size it is drawn at scale 1
// from the top left; in any other viewport it is scaled to fit, centred, its proportions kept.

import { windowSize } from './protocol.js';

const kWidth = windowSize.clientWidth;
const kHeight = windowSize.menuBarHeight + windowSize.clientHeight;
const windowEl = document.getElementById('window');
// The style sheet sizes the window, its menu bar and its client area by these.
for (const [name, size] of Object.entries(windowSize)) windowEl.style.setProperty(`--${name}`, `${size}px`);

// The density the game was started at, and the window's device pixels per layout pixel now (its
// scale on screen times the screen's density), and what is told when that changes.
export const placing = {
  startDensity: window.devicePixelRatio || 1,
  deviceScale: window.devicePixelRatio || 1,
  onScale: () => {},
};

function place() {
  const width = document.documentElement.clientWidth;
  const height = document.documentElement.clientHeight;
  const scale = width === kWidth && height === kHeight ? 1 : Math.min(width / kWidth, height / kHeight);
  const deviceScale = scale * (window.devicePixelRatio || 1);
  if (deviceScale !== placing.deviceScale && deviceScale > 0) {
    placing.deviceScale = deviceScale;
    placing.onScale();
  }
  const density = window.devicePixelRatio || 1;
  const left = Math.round(((width - kWidth * scale) / 2) * density) / density;
  const top = Math.round(((height - kHeight * scale) / 2) * density) / density;
  windowEl.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}

// Places the window now and whenever the viewport or the screen's density changes; a window moved
// to a screen of another density is placed again on whole device pixels.
export function keepPlaced() {
  window.addEventListener('resize', place);
  (function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      place();
      watchDensity();
    }, { once: true });
  })();
  place();
}
