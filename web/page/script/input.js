// The child's input as the game's raw events: presses, releases and double clicks on the controls,
// the pointer coming, going and moving, the keys, the focus and the page's activation. The game's
// input rules decide what they mean; the page draws what they leave.

import { calls } from './protocol.js';

// The keys the game takes, as the characters it knows them by.
const kGameKeys = { Enter: '\r', ' ': ' ' };
// The keys that move along the menu bar, and by how many items.
const kMenuSteps = { ArrowRight: 1, ArrowLeft: -1 };

// Listens to the page `document` from now on: posts what the person did to the game through
// `post` (the queue's), keys not while the error box `errorBox` is up; the first tap or key unlocks
// `sound`. Gives `listen(el, kind, index)`, which hands the input on the element of control `index`
// to the game, and `listenToMenu(el, index)`, the same for a menu item.
export function listenToInput({ document, post, errorBox, sound }) {
  const view = document.defaultView;
  const client = document.getElementById('client');
  // The game's number for each control's element.
  const numbers = new WeakMap();

  // The game's number of the control at a point of the page, -1 for none.
  function controlAt(x, y) {
    for (let el = document.elementFromPoint(x, y); el; el = el.parentElement) {
      if (numbers.has(el)) return numbers.get(el);
    }
    return -1;
  }

  // Hands the input on the element of control `index` to the game.
  function listen(el, kind, index) {
    numbers.set(el, index);
    el.addEventListener('mousemove', () => post(calls.mouseMove, index, 'm' + index));
    // The mouse's presses carry the count of a double click; the page's own focus on a press is left
    // to the game, which gives it.
    el.addEventListener('mousedown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      post(event.detail > 1 && event.detail % 2 === 0 ? calls.doubleClick : calls.pointerDown, index);
    });
    // A finger or a pen: no mouse events are made up after it, nor a hover.
    el.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse' || !event.isPrimary) return;
      event.preventDefault();
      post(calls.pointerDown, index);
    });
    el.addEventListener('pointerenter', (event) => {
      if (event.pointerType === 'mouse') post(calls.pointerEnter, index);
    });
    el.addEventListener('pointerleave', (event) => {
      if (event.pointerType === 'mouse') post(calls.pointerLeave, index);
    });
    // A click that no pointer made: a screen reader's press.
    el.addEventListener('click', (event) => {
      if (event.detail === 0) post(calls.press, index);
    });
    // A link opens on Enter, as a browser's own links do.
    if (kind === 'label') {
      el.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.repeat || el.getAttribute('role') !== 'link') return;
        event.preventDefault();
        post(calls.press, index);
      });
    }
  }

  // A release anywhere: over the control under the pointer, or none.
  view.addEventListener('mouseup', (event) => {
    if (event.button === 0) post(calls.pointerUp, controlAt(event.clientX, event.clientY));
  });
  view.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse' && event.isPrimary) post(calls.pointerUp, controlAt(event.clientX, event.clientY));
  });
  view.addEventListener('pointercancel', (event) => {
    if (event.pointerType !== 'mouse' && event.isPrimary) post(calls.pointerUp, -1);
  });

  // A hover look only under a mouse pointer: a finger's tap leaves none behind.
  function litUnderMouse(el) {
    el.addEventListener('pointerenter', (event) => el.classList.toggle('hover', event.pointerType === 'mouse'));
    el.addEventListener('pointerleave', () => el.classList.remove('hover'));
  }

  // A menu item's click, or Enter or Space on it. The arrows move along the bar, round at its ends;
  // the item reached is the bar's one stop of Tab.
  function listenToMenu(el, index) {
    litUnderMouse(el);
    // A click on an item leaves the keyboard focus where it was, as the desktop's menu bar does.
    el.addEventListener('mousedown', (event) => event.preventDefault());
    el.addEventListener('click', () => post(calls.menu, index));
    el.addEventListener('keydown', (event) => {
      const items = [...el.parentElement.children];
      if (kMenuSteps[event.key]) {
        event.preventDefault();
        const next = items[(items.indexOf(el) + kMenuSteps[event.key] + items.length) % items.length];
        for (const item of items) item.tabIndex = item === next ? 0 : -1;
        next.focus();
      } else if (kGameKeys[event.key]) {
        event.preventDefault();
        if (!event.repeat) post(calls.menu, index);
      }
    });
  }

  // The game learns where the focus went: a tile, the message, or none of its controls. The focus
  // the page loses with its activation is not the game's: the window keeps its active control.
  client.addEventListener('focusin', (event) => post(calls.focus, numbers.get(event.target) ?? -1));
  client.addEventListener('focusout', (event) => {
    if (!client.contains(event.relatedTarget) && document.hasFocus()) post(calls.focus, -1);
  });

  // The page is the active window while its tab is on show and has the system's focus, as a
  // desktop window is while it has the keyboard.
  let active = document.visibilityState === 'visible' && document.hasFocus();
  function activation() {
    const now = document.visibilityState === 'visible' && document.hasFocus();
    if (now === active) return;
    active = now;
    post(now ? calls.activated : calls.deactivated);
  }
  view.addEventListener('focus', activation);
  view.addEventListener('blur', activation);
  document.addEventListener('visibilitychange', activation);

  // The game's control the focus last went to, while the focus has gone nowhere else since: Tab from
  // nowhere goes to the game only when that control has gone from view (the tile answered); after
  // the page's last stop, with the control still on show, it is the browser's.
  let lastInGame = null;
  document.addEventListener('focusin', (event) => {
    lastInGame = client.contains(event.target) ? event.target : null;
  });
  const focusGoneWithControl = () => lastInGame !== null && !lastInGame.checkVisibility({ visibilityProperty: true });
  const focusedOnPage = () => document.activeElement !== null && document.activeElement !== document.body;

  // Space and Enter go to the game from its controls, but for a link's Enter; the digit keys, on the
  // main row or the number pad, from anywhere. Tab is the browser's own while a control of the page
  // has the focus: it runs through the stops the game marks, in the game's order, and on out of the
  // window. With the focus on none because the tile that had it has gone, Tab goes to the game, which
  // gives it to its first stop, or with Shift to its last, as on the desktop.
  function gameKey(event) {
    if (errorBox.dialog.open || event.ctrlKey || event.altKey || event.metaKey) return null;
    if (event.key.length === 1 && event.key >= '1' && event.key <= '9') return event.key;
    if (event.key === 'Tab') return !focusedOnPage() && focusGoneWithControl() ? '\t' : null;
    const key = kGameKeys[event.key];
    if (!key || !numbers.has(event.target)) return null;
    return key === '\r' && event.target.getAttribute('role') === 'link' ? null : key;
  }

  view.addEventListener('keydown', (event) => {
    const key = gameKey(event);
    if (key === null) return;
    event.preventDefault();
    post(calls.keyDown, key.charCodeAt(0) + (event.repeat ? 256 : 0) + (event.shiftKey ? 512 : 0));
  });
  view.addEventListener('keyup', (event) => {
    const key = gameKey(event);
    if (key !== ' ' && key !== '\r') return;
    event.preventDefault();
    post(calls.keyUp, key.charCodeAt(0));
  });

  // The first tap or key lets sound be heard.
  for (const type of ['pointerdown', 'keydown', 'touchend']) {
    view.addEventListener(type, () => sound.unlock(), { capture: true, passive: true });
  }

  return { listen, listenToMenu };
}
