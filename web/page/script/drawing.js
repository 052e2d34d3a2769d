// Draws the window from the data the game hands over after each event: one element per control,
// touched only where its look changed, and the menu bar.

import { listen, listenToMenu } from './input.js';
import { pictures } from './pictures.js';
import { drawLater } from './queue.js';

const kField = '\x1f';
const menubar = document.getElementById('menubar');
const client = document.getElementById('client');
const controls = [];  // by the game's number: { el, kind, picture, fields }
const menuItems = [];

function fontOf(f) {
  const [name, height, bold, underline, colour] = f;
  const family = `"${name}", "Liberation Sans"`;
  return { font: `${bold === '1' ? 'bold ' : ''}${height}px ${family}, sans-serif`, underline: underline === '1', colour };
}

function applyFont(el, f) {
  const key = f.join(kField);
  if (el.kelmoraFont === key) return;
  el.kelmoraFont = key;
  const font = fontOf(f);
  el.style.font = font.font;
  el.style.lineHeight = '1.149';
  el.style.textDecoration = font.underline ? 'underline' : 'none';
  el.style.color = font.colour;
}

function setText(el, text) {
  if (el.textContent !== text) el.textContent = text;
}

// What a control stands for, in words, as screen readers read it out: its name, or a description
// beside what it shows.
function name(el, words) {
  if (el.getAttribute('aria-label') !== words) el.setAttribute('aria-label', words);
}

function describe(el, words) {
  if (!words) el.removeAttribute('aria-description');
  else if (el.getAttribute('aria-description') !== words) el.setAttribute('aria-description', words);
}

// Shows a picture over the whole control: the picture's own element, scaled by the browser with
// the window, so that showing it is no drawing on the page's thread. A picture that another
// control shows already is shown as a copy.
function showPicture(control) {
  const picture = pictures.kept.get(control.picture);
  // A picture still being decoded: what the control showed stays until it is ready.
  if (!picture && control.picture !== 0) return;
  const el = control.el;
  if (!picture) {
    el.replaceChildren();
    return;
  }
  if (el.firstChild === picture) return;
  el.replaceChildren(picture.isConnected ? copyOfPicture(picture) : picture);
}

function copyOfPicture(picture) {
  if (picture instanceof HTMLImageElement) return picture.cloneNode();
  const copy = document.createElement('canvas');
  copy.width = picture.width;
  copy.height = picture.height;
  copy.getContext('2d').drawImage(picture, 0, 0);
  return copy;
}

// A picture has been decoded: the controls that show it show it now.
pictures.onReady = (id) => {
  for (const control of controls) if (control && control.kind === 'i' && control.picture === id) showPicture(control);
};

const painters = {
  i(control, f) {
    control.picture = Number(f[6]);
    showPicture(control);
  },
  l(control, f) {
    setText(control.el, f[6]);
    applyFont(control.el, f.slice(7, 12));
    control.el.style.textAlign = f[12] === '1' ? 'center' : 'left';
    if (f[13] === '1') control.el.style.width = 'auto';
    describe(control.el, f[14]);
    // A label that opens something when clicked is a link, reached and opened by the keyboard.
    const link = f[15] === '1';
    if (link !== (control.el.getAttribute('role') === 'link')) {
      if (link) control.el.setAttribute('role', 'link');
      else control.el.removeAttribute('role');
      control.el.tabIndex = link ? 0 : -1;
    }
  },
  g(control, f) {
    const [percent, fore, progress, min, max, hint] = f.slice(6, 12);
    name(control.el, hint);
    const fill = control.el.firstChild;
    const well = Math.max(0, Number(f[3]) - 2);
    fill.style.height = `${Math.floor((well * Number(percent)) / 100)}px`;
    fill.style.background = fore;
    control.el.setAttribute('aria-valuenow', progress);
    control.el.setAttribute('aria-valuemin', min);
    control.el.setAttribute('aria-valuemax', max);
  },
  b() {},
  x(control, f) {
    setText(control.el.firstChild, f[6]);
    // A blank tile says nothing and does nothing when clicked: screen readers leave it out, as on
    // the desktop, and Tab passes it by.
    const blank = f[6] === '';
    if (blank) control.el.setAttribute('aria-hidden', 'true');
    else control.el.removeAttribute('aria-hidden');
    applyFont(control.el, f.slice(7, 12));
    control.el.disabled = f[12] !== '1';
    control.el.tabIndex = f[13] === '1' && !blank ? 0 : -1;
  },
  p(control, f) {
    setText(control.el.firstChild, f[6]);
    applyFont(control.el, f.slice(7, 12));
    control.el.style.background = f[12];
    control.el.classList.toggle('lowered', f[13] === '1');
    control.el.classList.toggle('raised', f[13] === '2');
  },
  m(control, f) {
    setText(control.el.children[0], f[6]);
    setText(control.el.children[1], f[7]);
    applyFont(control.el, f.slice(8, 13));
    control.el.style.background = f[13];
    control.el.style.textAlign = f[14] === '1' ? 'center' : 'left';
    control.el.tabIndex = f[15] === '1' ? 0 : -1;
  },
};

const elements = {
  i: () => Object.assign(document.createElement('div'), { className: 'picture' }),
  l: () => Object.assign(document.createElement('div'), { className: 'label' }),
  g() {
    const el = Object.assign(document.createElement('div'), { className: 'gauge' });
    el.setAttribute('role', 'progressbar');
    el.appendChild(document.createElement('div'));
    return el;
  },
  b: () => Object.assign(document.createElement('div'), { className: 'lowered' }),
  x() {
    const el = Object.assign(document.createElement('button'), { className: 'xp', type: 'button' });
    el.appendChild(document.createElement('span'));
    return el;
  },
  p() {
    const el = Object.assign(document.createElement('div'), { className: 'panel' });
    el.appendChild(document.createElement('span'));
    return el;
  },
  m() {
    const el = Object.assign(document.createElement('div'), { className: 'memo' });
    el.append(document.createElement('div'), document.createElement('div'));
    return el;
  },
};

const view = {
  create(index, kind, name) {
    if (kind === 'u') {
      const el = document.createElement('div');
      el.id = name;
      el.setAttribute('role', 'menuitem');
      // The bar is one stop of Tab, at its first item until the arrows move along it.
      el.tabIndex = index === 0 ? 0 : -1;
      listenToMenu(el, index);
      menubar.appendChild(el);
      menuItems[index] = el;
      return;
    }
    const el = elements[kind]();
    el.id = name;
    if (name === 'Panel1') el.setAttribute('aria-live', 'polite');
    controls[index] = { el, kind, picture: 0 };
    listen(el, kind, index);
    client.appendChild(el);
  },
  // Only what changed is touched: a control that moves or shrinks keeps its text and font.
  look(index, line) {
    const control = controls[index];
    const f = line.split(kField);
    const was = control.fields || [];
    const style = control.el.style;
    control.width = Math.max(0, f[2]);
    control.height = Math.max(0, f[3]);
    if (f[0] !== was[0]) style.left = `${f[0]}px`;
    if (f[1] !== was[1]) style.top = `${f[1]}px`;
    if (f[2] !== was[2]) style.width = `${control.width}px`;
    if (f[3] !== was[3]) style.height = `${control.height}px`;
    if (f[4] !== was[4]) {
      control.el.classList.toggle('hidden', f[4] !== '1');
      if (f[4] !== '1' && control.el.contains(document.activeElement)) document.activeElement.blur();
    }
    if (f[5] !== was[5]) control.el.classList.toggle('hand', f[5] === '1');
    const resized = f[2] !== was[2] || f[3] !== was[3];
    // A control shrunk to nothing shows nothing, not even its frame.
    if (resized) control.el.classList.toggle('empty', control.width === 0 || control.height === 0);
    if (resized || f.length !== was.length || f.some((field, i) => i > 5 && field !== was[i])) {
      painters[control.kind](control, f);
    }
    control.fields = f;
  },
  // The game made another control active: the focus goes there if it is on show.
  focus(index) {
    const control = controls[index];
    if (control && !control.el.classList.contains('hidden')) {
      control.el.focus({ preventScroll: true });
    } else if (client.contains(document.activeElement)) {
      document.activeElement.blur();
    }
  },
  window(line) {
    const f = line.split(kField);
    if (document.title !== f[0]) document.title = f[0];
    client.style.background = f[1];
    // Each item's caption and default mark, then each item's language; the default item's language
    // is the page's.
    for (let i = 0; i < menuItems.length; ++i) {
      const lang = f[2 + 2 * menuItems.length + i];
      setText(menuItems[i], f[2 + 2 * i]);
      menuItems[i].classList.toggle('bold', f[3 + 2 * i] === '1');
      if (menuItems[i].lang !== lang) menuItems[i].lang = lang;
      if (f[3 + 2 * i] === '1' && document.documentElement.lang !== lang) document.documentElement.lang = lang;
    }
  },
};

// The game's calls, drawn when the game waits.
export const drawingCalls = {
  create: (...args) => drawLater(() => view.create(...args)),
  look: (...args) => drawLater(() => view.look(...args)),
  focus: (...args) => drawLater(() => view.focus(...args)),
  window: (...args) => drawLater(() => view.window(...args)),
};
