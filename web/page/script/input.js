// The child's input as the game's events: clicks and taps on the controls, the pointer's moves,
// the keyboard's focus and the digit keys.

import { errorBox } from './error_box.js';
import { post } from './queue.js';
import { sound } from './sound.js';

const kClickKeys = new Set(['Enter', ' ']);
const client = document.getElementById('client');
// The game's number for each control's element.
const numbers = new WeakMap();

// Turns the input on the element of control `index` into the game's events.
export function listen(el, kind, index) {
  numbers.set(el, index);
  el.addEventListener('mousemove', () => post('kelmoraMouseMove', index, 'm' + index));
  el.addEventListener('click', (event) => {
    // A drawn-only control takes the second click of a double click for none.
    if (kind !== 'x' && event.detail > 1 && event.detail % 2 === 0) return;
    post('kelmoraClick', index);
  });
  if (kind !== 'x') return;
  // Pressed look while the button is held; Enter and Space click on release, as on the desktop.
  el.addEventListener('pointerenter', (event) => el.classList.toggle('hover', event.pointerType === 'mouse'));
  el.addEventListener('pointerleave', () => el.classList.remove('hover'));
  el.addEventListener('pointerdown', () => el.classList.add('down'));
  for (const type of ['pointerup', 'pointerleave', 'pointercancel']) {
    el.addEventListener(type, () => el.classList.remove('down'));
  }
  el.addEventListener('keydown', (event) => {
    if (!kClickKeys.has(event.key)) return;
    event.preventDefault();
    if (!event.repeat) el.classList.add('down');
  });
  el.addEventListener('keyup', (event) => {
    if (!kClickKeys.has(event.key) || !el.classList.contains('down')) return;
    event.preventDefault();
    el.classList.remove('down');
    post('kelmoraClick', index);
  });
  el.addEventListener('blur', () => el.classList.remove('down'));
}

// A menu item's click.
export function listenToMenu(el, index) {
  el.addEventListener('click', () => post('kelmoraMenu', index));
}

// The game learns where the focus went: a tile, the message, or none of its controls.
client.addEventListener('focusin', (event) => post('kelmoraFocus', numbers.get(event.target) ?? -1));
client.addEventListener('focusout', (event) => {
  if (!client.contains(event.relatedTarget)) post('kelmoraFocus', -1);
});

// The digit keys, on the main row or the number pad, answer as the game's rule says; a held key
// answers once.
window.addEventListener('keydown', (event) => {
  if (errorBox.dialog.open || event.ctrlKey || event.altKey || event.metaKey) return;
  if (event.key.length !== 1 || event.key < '1' || event.key > '9') return;
  event.preventDefault();
  if (!event.repeat) post('kelmoraKey', event.key.charCodeAt(0));
});

// The first tap or key lets sound be heard.
for (const type of ['pointerdown', 'keydown', 'touchend']) {
  window.addEventListener(type, () => sound.unlock(), { capture: true, passive: true });
}
