// Draws the window from the data the game hands over after each event: one element per control,
// touched only where its look changed, and the menu bar.

import { everyWidth, kinds, readLook, readWindow, splitLook } from './protocol.js';

function fontOf(f) {
  const [name, height, bold, underline, colour] = f;
  // The game names the face that stands in for the form's, which the page has.
  return { font: `${bold === '1' ? 'bold ' : ''}${height}px "${name}", sans-serif`, underline: underline === '1', colour };
}

// The font each element was last given, as its fields joined.
function applyFont(fonts, el, f) {
  const key = f.join('\n');
  if (fonts.get(el) === key) return;
  fonts.set(el, key);
  const font = fontOf(f);
  el.style.font = font.font;
  el.style.lineHeight = '1.149';
  el.style.textDecoration = font.underline ? 'underline' : 'none';
  el.style.color = font.colour;
}

function setText(el, text) {
  if (el.textContent !== text) el.textContent = text;
}

// What the game says a screen reader is told of a control, in ARIA's terms: a text, a button and
// a link are named by the words they show, a progress bar by its label; what is not read out is
// hidden from screen readers; a live control's new words are read out as they come.
const kAriaRoles = { link: 'link', progressbar: 'progressbar' };

function attribute(el, name, value) {
  if (value === null) el.removeAttribute(name);
  else if (el.getAttribute(name) !== String(value)) el.setAttribute(name, value);
}

function speak(control, v) {
  const el = control.el;
  attribute(el, 'role', kAriaRoles[v.role] ?? null);
  attribute(el, 'aria-label', v.role === 'progressbar' ? v.name : null);
  attribute(el, 'aria-description', v.description || null);
  attribute(el, 'aria-hidden', v.readOut ? null : 'true');
  attribute(el, 'aria-live', v.live ? 'polite' : null);
  for (const [name, value] of [['aria-valuenow', v.value], ['aria-valuemin', v.minimum], ['aria-valuemax', v.maximum]]) {
    attribute(el, name, v.role === 'progressbar' ? value : null);
  }
  // A label that opens something when clicked is reached and opened by the keyboard.
  if (control.kind === 'label') el.tabIndex = v.role === 'link' ? 0 : -1;
}

const kSpokenFields = ['role', 'name', 'description', 'readOut', 'live', 'value', 'minimum', 'maximum'];

// Draws the window of the page `document`: `pictures` holds the pictures shown by number, `input`
// listens to each element made (input.js). Gives the game's drawing calls (`view`, one member per
// drawing call of the protocol's), and `pictureReady(id)` for a picture decoded.
export function createDrawing({ document, pictures, input }) {
  const menubar = document.getElementById('menubar');
  const client = document.getElementById('client');
  const controls = [];  // by the game's number: { el, kind, picture, fields, look }
  const menuItems = [];
  const fonts = new WeakMap();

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
  function pictureReady(id) {
    for (const control of controls) if (control && control.kind === 'image' && control.picture === id) showPicture(control);
  }

  // Each kind's own fields drawn, from its look read by name.
  const painters = {
    image(control, v) {
      control.picture = v.picture;
      showPicture(control);
    },
    label(control, v) {
      setText(control.el, v.caption);
      applyFont(fonts, control.el, v.font);
      control.el.style.textAlign = v.centred ? 'center' : 'left';
      if (v.autoSize) control.el.style.width = 'auto';
    },
    gauge(control, v) {
      const fill = control.el.firstChild;
      const well = Math.max(0, v.height - 2);
      fill.style.height = `${Math.floor((well * v.percent) / 100)}px`;
      fill.style.background = v.fore;
    },
    bevel() {},
    button(control, v) {
      setText(control.el.firstChild, v.caption);
      applyFont(fonts, control.el, v.font);
      control.el.disabled = !v.enabled;
      control.el.tabIndex = v.tabStop ? 0 : -1;
      // Pressed, under the pointer and focused, as the game's input rules say.
      control.el.classList.toggle('down', v.pressed);
      control.el.classList.toggle('hover', v.hovered);
      control.el.classList.toggle('focused', v.focused);
    },
    panel(control, v) {
      setText(control.el.firstChild, v.caption);
      applyFont(fonts, control.el, v.font);
      control.el.style.background = v.colour;
      control.el.classList.toggle('lowered', v.bevelOuter === 1);
      control.el.classList.toggle('raised', v.bevelOuter === 2);
    },
    memo(control, v) {
      setText(control.el.children[0], v.line1);
      setText(control.el.children[1], v.line2);
      applyFont(fonts, control.el, v.font);
      control.el.style.background = v.colour;
      control.el.style.textAlign = v.centred ? 'center' : 'left';
      control.el.tabIndex = v.tabStop ? 0 : -1;
    },
  };

  const elements = {
    image: () => Object.assign(document.createElement('div'), { className: 'picture' }),
    label: () => Object.assign(document.createElement('div'), { className: 'label' }),
    gauge() {
      const el = Object.assign(document.createElement('div'), { className: 'gauge' });
      el.appendChild(document.createElement('div'));
      return el;
    },
    bevel: () => Object.assign(document.createElement('div'), { className: 'lowered' }),
    button() {
      const el = Object.assign(document.createElement('button'), { className: 'xp', type: 'button' });
      el.appendChild(document.createElement('span'));
      return el;
    },
    panel() {
      const el = Object.assign(document.createElement('div'), { className: 'panel' });
      el.appendChild(document.createElement('span'));
      return el;
    },
    memo() {
      const el = Object.assign(document.createElement('div'), { className: 'memo' });
      el.append(document.createElement('div'), document.createElement('div'));
      return el;
    },
  };

  // The page comes with the window's start-up look drawn in it, made by the build from the game's own
  // first frame: each element stands where the game makes its control, in the same order, and is that
  // control's element from then on. Until the game runs, a tap, a click or a key on them waits in the
  // game's queue and is judged once the game has dealt its first problem, as if made just after.
  const drawnBefore = (parent, index, name) => {
    const el = parent.children[index];
    return el?.id === name ? el : null;
  };
  [...client.children].forEach((el, index) => input.listen(el, el.dataset.kind, index));
  [...menubar.children].forEach((el, index) => input.listenToMenu(el, index));

  const view = {
    createMenuItem(index, name) {
      menuItems[index] = drawnBefore(menubar, index, name);
      if (menuItems[index]) return;
      const el = document.createElement('div');
      el.id = name;
      el.setAttribute('role', 'menuitem');
      // The bar is one stop of Tab, at its first item until the arrows move along it.
      el.tabIndex = index === 0 ? 0 : -1;
      input.listenToMenu(el, index);
      menubar.appendChild(el);
      menuItems[index] = el;
    },
    create(index, number, name) {
      const kind = kinds[number];
      const drawn = drawnBefore(client, index, name);
      if (drawn) {
        controls[index] = { el: drawn, kind, picture: 0 };
        return;
      }
      const el = elements[kind]();
      el.id = name;
      el.dataset.kind = kind;
      controls[index] = { el, kind, picture: 0 };
      input.listen(el, kind, index);
      client.appendChild(el);
    },
    // Only what changed is touched: a control that moves or shrinks keeps its text and font.
    look(index, line) {
      const control = controls[index];
      const f = splitLook(line);
      const look = readLook(control.kind, f);
      const was = control.look || {};
      const style = control.el.style;
      control.width = Math.max(0, look.width);
      control.height = Math.max(0, look.height);
      if (look.left !== was.left) style.left = `${look.left}px`;
      if (look.top !== was.top) style.top = `${look.top}px`;
      if (look.width !== was.width) style.width = `${control.width}px`;
      if (look.height !== was.height) style.height = `${control.height}px`;
      if (look.visible !== was.visible) {
        control.el.classList.toggle('hidden', !look.visible);
        if (!look.visible && control.el.contains(document.activeElement)) document.activeElement.blur();
      }
      if (look.hand !== was.hand) control.el.classList.toggle('hand', look.hand);
      if (kSpokenFields.some((field) => look[field] !== was[field])) speak(control, look);
      const resized = look.width !== was.width || look.height !== was.height;
      // A control shrunk to nothing shows nothing, not even its frame.
      if (resized) control.el.classList.toggle('empty', control.width === 0 || control.height === 0);
      const drawn = control.fields || [];
      if (resized || f.length !== drawn.length || f.some((field, i) => i >= everyWidth && field !== drawn[i])) {
        painters[control.kind](control, look);
      }
      control.fields = f;
      control.look = look;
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
      const look = readWindow(line);
      if (document.title !== look.caption) document.title = look.caption;
      client.style.background = look.colour;
      // The default item is bold, and its language is the page's.
      look.items.forEach((item, i) => {
        setText(menuItems[i], item.caption);
        menuItems[i].classList.toggle('bold', item.isDefault);
        if (menuItems[i].lang !== item.lang) menuItems[i].lang = item.lang;
        if (item.isDefault && document.documentElement.lang !== item.lang) document.documentElement.lang = item.lang;
      });
    },
  };

  return { view, pictureReady };
}
