// The error box: a modal dialog over the window; the game's timers go on beneath it. A second
// error while one is on show comes over it, as a second box does on the desktop: the newest shows,
// and OK brings back the one it covered.

// The box of the page `document`, over the window as the handler left it, which the game's worker
// hands over before the box. Listens from now on.
export function createErrorBox(document) {
  const dialog = document.getElementById('errorBox');
  const ok = document.getElementById('errorOk');
  const message = document.getElementById('errorMessage');
  const covered = [];  // the messages under the one on show, the latest last
  const errorBox = {
    dialog,
    show(title, text) {
      if (dialog.open) covered.push([document.getElementById('errorTitle').textContent, message.textContent]);
      else dialog.showModal();
      document.getElementById('errorTitle').textContent = title;
      message.textContent = text;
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
    const next = covered.pop();
    if (next) errorBox.show(...next);
  });
  return errorBox;
}
