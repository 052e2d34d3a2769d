// The view of Kelmora's window in the browser: draws every control from the data the game hands
// over after each event, turns the child's input into events, and gives the game the page's
// services (files, pictures, sound, timers, the error box). One event runs at a time: what
// arrives while one runs waits its turn, even while the running one waits for a file.
'use strict';

var Module = (function () {
  const kWidth = 379;
  const kHeight = 481;
  const kField = '\x1f';
  const kMaxSoundMiB = 64;
  const kBuiltinPictures = [['art/background.png', 1], ['art/first.jpg', 2]];
  // The rounds' pictures and melodies are numbered 0 to 24; the final's are 26.
  const kRoundPictures = 25;

  const windowEl = document.getElementById('window');
  const menubar = document.getElementById('menubar');
  const client = document.getElementById('client');
  const module = {};

  // --- One event at a time -------------------------------------------------------------------

  const queue = [];
  let running = false;
  let changed = false;
  window.kelmoraFrames = 0;

  // What the game hands over to draw is drawn when the game waits: when it has asked whether a
  // file is there (so that drawing and the network overlap) and when its event is over.
  const drawing = [];
  function drawLater(work) {
    drawing.push(work);
  }
  function drawNow() {
    for (const work of drawing.splice(0)) work();
  }

  // Queues a call of the game; `key` marks events of which one waiting is enough (a timer's
  // tick, a pointer's move), `valid` says at its turn whether it still counts.
  function post(name, arg, key, valid) {
    if (key && queue.some((e) => e.key === key)) return Promise.resolve();
    return new Promise((done) => {
      queue.push({ name, arg, key, valid, done });
      if (!running) pump();
    });
  }

  async function pump() {
    running = true;
    while (queue.length) {
      const event = queue.shift();
      if (event.valid && !event.valid()) {
        event.done();
        continue;
      }
      try {
        await module.ccall(event.name, null, ['number'], [event.arg], { async: true });
      } catch (error) {
        console.error(error);
      }
      drawNow();
      if (changed) {
        changed = false;
        window.kelmoraFrames++;
      }
      event.done();
    }
    running = false;
  }

  // --- Files of the Bin folder -----------------------------------------------------------------

  // Each file is asked of the server once; 404 or no network means absent. A folder of that name
  // answered by a listing is absent too.
  const files = {
    kept: new Map(),
    get(path) {
      if (!files.kept.has(path)) {
        files.kept.set(path, fetch(path).then(async (response) => {
          if (response.status === 404) return { absent: true };
          if (!response.ok) return { reason: `${response.status} ${response.statusText}`.trim() };
          if (response.redirected && response.url.endsWith('/')) return { absent: true };
          // A connection lost halfway leaves the file unreadable, as a read error does on the desktop.
          const body = await response.arrayBuffer().catch(() => null);
          return body ? { bytes: new Uint8Array(body) } : { reason: 'Read error' };
        }, () => ({ absent: true })));
      }
      return files.kept.get(path);
    },
    // The game asks this before it opens any file, and waits here while the file is on its way.
    async exists(path) {
      const file = files.get(path);
      drawNow();
      return (await file).absent ? 0 : 1;
    },
    // Fetches ahead, a few at a time, what the next rounds may ask for.
    fetchAhead(paths) {
      let next = 0;
      const worker = async () => {
        while (next < paths.length) await files.get(paths[next++]).catch(() => {});
      };
      for (let i = 0; i < 3; ++i) worker();
    },
  };
  module.files = files;

  // --- Random draws ----------------------------------------------------------------------------

  // The game's draws come from the browser's generator, which the browser seeds once per page.
  // Each is drawn one ahead, so that the page knows the game's first, which chooses the picture
  // it starts on.
  const random = {
    next: Math.random(),
    below(n) {
      const drawn = random.nextBelow(n);
      random.next = Math.random();
      return drawn;
    },
    // What the next draw below n will be.
    nextBelow(n) {
      return Math.floor(random.next * n);
    },
  };
  module.random = random;

  // --- Pictures --------------------------------------------------------------------------------

  // Pictures by number: the built-in artwork as images, each file the game loads as a canvas at the
  // size it asked for, in device pixels. The game goes on as soon as a picture has its number:
  // whether the browser can decode it changes nothing but its pixels, and the controls showing it
  // show it once it is decoded.
  const pictures = {
    kept: new Map(),
    decoding: new Set(),
    next: 3,
    decode(path, width, height) {
      const id = pictures.next++;
      pictures.decoding.add(id);
      pictures.decoded(path, width, height).then((canvas) => {
        if (!pictures.decoding.delete(id)) return;  // dropped meanwhile
        pictures.kept.set(id, canvas);
        showPictureWhereShown(id);
      });
      return id;
    },
    // The file decoded into a canvas of its own.
    async decoded(path, width, height) {
      const bytes = (await files.get(path)).bytes ?? new Uint8Array();
      // A file cut short gets its end marker, so the browser decodes what there is, as the desktop does.
      const ended = bytes.length >= 2 && bytes[bytes.length - 2] === 0xff && bytes[bytes.length - 1] === 0xd9;
      const parts = ended ? [bytes] : [bytes, new Uint8Array([0xff, 0xd9])];
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      try {
        const bitmap = await createImageBitmap(new Blob(parts, { type: 'image/jpeg' }),
          { resizeWidth: width, resizeHeight: height, resizeQuality: 'high' });
        // Handed over as decoded, without a drawing context on the page's thread.
        canvas.getContext('bitmaprenderer').transferFromImageBitmap(bitmap);
      } catch (error) {
        // What the browser cannot decode stays empty, and the style shows it gray, as on the desktop.
      }
      return canvas;
    },
    drop(id) {
      pictures.kept.delete(id);
      pictures.decoding.delete(id);
    },
    // The built-in artwork, which the game may show before the browser has decoded it.
    async builtin() {
      await Promise.all(kBuiltinPictures.map(async ([url, id]) => {
        const image = new Image();
        image.alt = '';
        image.src = url;
        await image.decode();
        pictures.kept.set(id, image);
        showPictureWhereShown(id);
      }));
    },
  };
  module.pictures = pictures;

  // --- Sound -----------------------------------------------------------------------------------

  // One sound at a time through Web Audio. The browser lets it be heard only after the first tap
  // or key; a sound started before that is heard from then on.
  const sound = {
    context: null,
    buffer: null,
    playing: null,
    audio() {
      if (!sound.context) sound.context = new (window.AudioContext || window.webkitAudioContext)();
      return sound.context;
    },
    stop() {
      if (sound.playing) {
        try {
          sound.playing.stop();
        } catch (error) {
          // it had ended
        }
      }
      sound.playing = null;
      sound.buffer = null;
    },
    // Null when the sound is ready to play, else the reason it cannot be.
    async open(path) {
      sound.stop();
      const file = await files.get(path);
      if (!file.bytes) return `Cannot open file "${path}". ${file.reason || 'Not found'}`;
      // As on the desktop: larger than any melody needs, it would stall the game while it decodes.
      if (file.bytes.length > kMaxSoundMiB * 1024 * 1024) {
        return `Cannot play file "${path}". It is larger than ${kMaxSoundMiB} MiB.`;
      }
      try {
        sound.buffer = await sound.audio().decodeAudioData(file.bytes.slice().buffer);
        return null;
      } catch (error) {
        return `Cannot play file "${path}". Unsupported audio format`;
      }
    },
    play() {
      if (!sound.buffer) return;
      const source = sound.audio().createBufferSource();
      source.buffer = sound.buffer;
      source.connect(sound.context.destination);
      source.start();
      sound.playing = source;
    },
    unlock() {
      const context = sound.audio();
      if (context.state !== 'running') context.resume();
    },
  };
  module.sound = sound;

  // --- Timers ----------------------------------------------------------------------------------

  // A tick waits its turn like any other event, and only one per timer waits; a timer stopped or
  // restarted meanwhile drops its waiting tick.
  const timers = {
    slots: [],
    start(index, interval) {
      timers.stop(index);
      const slot = {};
      slot.handle = setInterval(() => post('kelmoraTick', index, 't' + index, () => timers.slots[index] === slot),
        interval);
      timers.slots[index] = slot;
    },
    stop(index) {
      const slot = timers.slots[index];
      if (slot) clearInterval(slot.handle);
      timers.slots[index] = null;
    },
  };
  module.timers = timers;

  // --- The error box ---------------------------------------------------------------------------

  const errorBox = {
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
  // A click elsewhere while the box is up leaves the focus on OK, so that Enter still closes it.
  errorBox.dialog.addEventListener('mousedown', (event) => {
    if (event.target.id !== 'errorOk') event.preventDefault();
  });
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
  module.errorBox = errorBox;

  // --- Drawing the controls --------------------------------------------------------------------

  const controls = [];  // by the game's number: { el, kind, look }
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
  function showPictureWhereShown(id) {
    for (const control of controls) if (control && control.kind === 'i' && control.picture === id) showPicture(control);
  }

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
    },
    g(control, f) {
      const [percent, fore, progress, min, max] = f.slice(6, 11);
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
      applyFont(control.el, f.slice(7, 12));
      control.el.disabled = f[12] !== '1';
      control.el.tabIndex = f[13] === '1' ? 0 : -1;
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
        el.addEventListener('click', () => post('kelmoraMenu', index));
        menubar.appendChild(el);
        menuItems[index] = el;
        return;
      }
      const el = elements[kind]();
      el.id = name;
      if (name === 'Panel1') el.setAttribute('aria-live', 'polite');
      const control = { el, kind, picture: 0 };
      controls[index] = control;
      listen(control, index);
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
      changed = true;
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
      for (let i = 0; i < menuItems.length; ++i) {
        setText(menuItems[i], f[2 + 2 * i]);
        menuItems[i].classList.toggle('bold', f[3 + 2 * i] === '1');
      }
      changed = true;
    },
  };
  // The game's calls, drawn when the game waits.
  module.view = {
    create: (...args) => drawLater(() => view.create(...args)),
    look: (...args) => drawLater(() => view.look(...args)),
    focus: (...args) => drawLater(() => view.focus(...args)),
    window: (...args) => drawLater(() => view.window(...args)),
  };

  // --- Input -----------------------------------------------------------------------------------

  const kClickKeys = new Set(['Enter', ' ']);

  function listen(control, index) {
    const el = control.el;
    el.addEventListener('mousemove', () => post('kelmoraMouseMove', index, 'm' + index));
    el.addEventListener('click', (event) => {
      // A drawn-only control takes the second click of a double click for none.
      if (control.kind !== 'x' && event.detail > 1 && event.detail % 2 === 0) return;
      post('kelmoraClick', index);
    });
    if (control.kind !== 'x') return;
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

  // The game learns where the focus went: a tile, the message, or none of its controls.
  client.addEventListener('focusin', (event) => {
    const index = controls.findIndex((control) => control && control.el === event.target);
    post('kelmoraFocus', index);
  });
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

  // --- Placing the window ----------------------------------------------------------------------

  // At exactly the window's size it is drawn at scale 1 from the top left; in any other viewport
  // it is scaled to fit, centred, its proportions kept.
  function place() {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const scale = width === kWidth && height === kHeight ? 1 : Math.min(width / kWidth, height / kHeight);
    const density = window.devicePixelRatio || 1;
    const left = Math.round(((width - kWidth * scale) / 2) * density) / density;
    const top = Math.round(((height - kHeight * scale) / 2) * density) / density;
    windowEl.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  }
  window.addEventListener('resize', place);
  // A window moved to a screen of another density is placed again on whole device pixels.
  (function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      place();
      watchDensity();
    }, { once: true });
  })();
  place();

  // --- Start-up --------------------------------------------------------------------------------

  // The pictures and melodies of the Bin folder, fetched ahead once the board is on screen.
  function binFiles() {
    const paths = [];
    for (let n = 0; n < kRoundPictures; ++n) paths.push(`Bin/Image/${n}.jpg`);
    paths.push('Bin/Image/26.jpg');
    for (const n of ['01', '02', '03', '26']) paths.push(`Bin/Melody/${n}.wav`);
    for (let n = 0; n < kRoundPictures; ++n) paths.push(`Bin/Melody/${n}.wav`);
    return paths;
  }

  // The wasm compiles while it downloads, from here, rather than once the script that runs it has
  // come; that script instantiates it.
  const compiled = (async () => {
    const request = () => fetch('kelmora.wasm', { credentials: 'same-origin' });
    try {
      return await WebAssembly.compileStreaming(request());
    } catch (error) {  // a server that sends it under another type, or a browser without streaming
      return WebAssembly.compile(await (await request()).arrayBuffer());
    }
  })();
  module.instantiateWasm = (imports, receive) => {
    compiled.then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)))
      .catch((error) => console.error(error));
    return {};
  };

  // The picture the game will start on, one of the rounds' pictures, is fetched while the wasm is
  // on its way, so that the game need not wait for it.
  files.get(`Bin/Image/${random.nextBelow(kRoundPictures)}.jpg`);

  const builtinReady = pictures.builtin();
  const fontsReady = Promise.all([document.fonts.load('11px "Liberation Sans"'),
    document.fonts.load('bold 11px "Liberation Sans"')]);

  // The game starts while the built-in pictures and the fonts are still on their way; the window
  // shows once all are there.
  module.onRuntimeInitialized = async () => {
    const started = post('kelmoraStart', window.devicePixelRatio || 1);
    await Promise.all([builtinReady.catch(() => {}), fontsReady.catch(() => {}), started]);
    windowEl.classList.add('shown');
    requestAnimationFrame(() => {
      window.kelmoraReady = true;
      files.fetchAhead(binFiles());
    });
  };

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }

  return module;
})();
