// The error box: a modal dialog over the window, one message at a time; the game's timers go on
// beneath it.

import { drawNow } from './queue.js';

export const errorBox = {
  dialog: document.getElementById('errorBox'),
  waiting: [],
  show(title, message) {
    drawNow();  // the window as the handler left it, beneath the box
    if (errorBox.dialog.open) {
      errorBox.waiting.push([title, message]);
      return;
    }
    document.getElementById('errorTitle').textContent = title;
    document.getElementById('errorMessage').textContent = message;
    errorBox.dialog.showModal();
    document.getElementById('errorOk').focus();
  },
};
document.getElementById('errorOk').addEventListener('click', () => errorBox.dialog.close());
// A click elsewhere while the box is up leaves the focus on OK, so that Enter still closes it; the
// message can still be selected with the mouse, to be copied.
const message = document.getElementById('errorMessage');
errorBox.dialog.addEventListener('mousedown', (event) => {
  if (event.target.id !== 'errorOk' && !message.contains(event.target)) event.preventDefault();
});
message.addEventListener('mouseup', () => document.getElementById('errorOk').focus());
// OK is the box's default button: Enter closes the box wherever the focus went, as on the desktop.
window.addEventListener('keydown', (event) => {
  if (!errorBox.dialog.open || event.key !== 'Enter') return;
  event.preventDefault();
  event.stopPropagation();
  if (!event.repeat) errorBox.dialog.close();
}, { capture: true });
errorBox.dialog.addEventListener('close', () => {
  const next = errorBox.waiting.shift();
  if (next) errorBox.show(...next);
});
