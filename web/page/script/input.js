// The child's input as the game's events: clicks and taps on the controls, the pointer's moves,
// the keyboard's focus and the digit keys.

import { errorBox } from './error_box.js';
import { post } from './queue.js';
import { sound } from './sound.js';

const kClickKeys = new Set(['Enter', ' ']);
// The keys that move along the menu bar, and by how many items.
const kMenuSteps = { ArrowRight: 1, ArrowLeft: -1 };
const client = document.getElementById('client');
// The game's number for each control's element.
const numbers = new WeakMap();

// Turns the input on the element of control `index` into the game's events.
export function listen(el, kind, index) {
  numbers.set(el, index);
  el.addEventListener('mousemove', () => post('kelmoraMouseMove', index, 'm' + index));
  el.addEventListener('click', (event) => {
    // A drawn-only control takes the second click of a double click for none.
    if (kind !== 'button' && event.detail > 1 && event.detail % 2 === 0) return;
    post('kelmoraClick', index);
  });
  // A link opens on Enter, as a browser's own links do.
  if (kind === 'label') {
    el.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.repeat || el.getAttribute('role') !== 'link') return;
      event.preventDefault();
      post('kelmoraClick', index);
    });
  }
  if (kind !== 'button') return;
  // Pressed look while the button is held; Enter and Space click on release, as on the desktop.
  litUnderMouse(el);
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

// A hover look only under a mouse pointer: a finger's tap leaves none behind.
function litUnderMouse(el) {
  el.addEventListener('pointerenter', (event) => el.classList.toggle('hover', event.pointerType === 'mouse'));
  el.addEventListener('pointerleave', () => el.classList.remove('hover'));
}

// A menu item's click, or Enter or Space on it. The arrows move along the bar, round at its ends;
// the item reached is the bar's one stop of Tab.
export function listenToMenu(el, index) {
  litUnderMouse(el);
  el.addEventListener('click', () => post('kelmoraMenu', index));
  el.addEventListener('keydown', (event) => {
    const items = [...el.parentElement.children];
    if (kMenuSteps[event.key]) {
      event.preventDefault();
      const next = items[(items.indexOf(el) + kMenuSteps[event.key] + items.length) % items.length];
      for (const item of items) item.tabIndex = item === next ? 0 : -1;
      next.focus();
    } else if (kClickKeys.has(event.key)) {
      event.preventDefault();
      if (!event.repeat) post('kelmoraMenu', index);
    }
  });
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
