// The error box: a modal dialog over the window, one message at a time; the game's timers go on
// beneath it.

// The box of the page `document`, over the window as the handler left it, which the game's worker
// hands over before the box. Listens from now on.
export function createErrorBox(document) {
  const dialog = document.getElementById('errorBox');
  const ok = document.getElementById('errorOk');
  const message = document.getElementById('errorMessage');
  const waiting = [];
  const errorBox = {
    dialog,
    show(title, text) {
      if (dialog.open) {
        waiting.push([title, text]);
        return;
      }
      document.getElementById('errorTitle').textContent = title;
      message.textContent = text;
      dialog.showModal();
      ok.focus();
    },
  };
  ok.addEventListener('click', () => dialog.close());
  // A click elsewhere while the box is up leaves the focus on OK, so that Enter still closes it; the
  // message can still be selected with the mouse, to be copied.
  dialog.addEventListener('mousedown', (event) => {
    if (event.target.id !== 'errorOk' && !message.contains(event.target)) event.preventDefault();
  });
  message.addEventListener('mouseup', () => ok.focus());
  // OK is the box's default button: Enter closes the box wherever the focus went, as on the desktop.
  document.defaultView.addEventListener('keydown', (event) => {
    if (!dialog.open || event.key !== 'Enter') return;
    event.preventDefault();
    event.stopPropagation();
    if (!event.repeat) dialog.close();
  }, { capture: true });
  dialog.addEventListener('close', () => {
    const next = waiting.shift();
    if (next) errorBox.show(...next);
  });
  return errorBox;
}
