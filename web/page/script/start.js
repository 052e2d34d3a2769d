// Starts Kelmora in the page, whose early script has placed the start-up look and fetched this:
// compiles the wasm while it downloads, fetches the start picture and takes the built-in pictures
// and the fonts meanwhile, hands the game the page's services, marks the window as showing the
// game's board once the game has drawn it and all are there, and then fetches ahead what the next
// rounds may ask for.

import { binFiles } from './bin_files.js';
import { createDrawing } from './drawing.js';
import { createErrorBox } from './error_box.js';
import { askServer, createFiles } from './files.js';
import { listenToInput } from './input.js';
import { createPictures } from './pictures.js';
import { createPlacing } from './placing.js';
import { callGame, calls } from './protocol.js';
import { createQueue } from './queue.js';
import { createRandom } from './random.js';
import { createSound } from './sound.js';
import { offerTeacherSet } from './teacher_page.js';
import { teacherSet } from './teacher_set.js';
import { createTimers } from './timers.js';

// The window on screen, or the page saying the game could not load.
let settle;
const settled = new Promise((go) => { settle = go; });

// What the page's early script has done before this came: placed the window, kept the input.
const early = globalThis.kelmoraEarly;

// A game that cannot load says so, as the page's early script does.
function cannotLoad(error) {
  console.error(error);
  early.cannotLoad();
  settle();
}

// The page's parts, each handed what it needs. Events wait their turn in one queue.
const { nextTurn, connect, post, draw, drawLater, drawNow } = createQueue();
const random = createRandom();
const sound = createSound(window);
const errorBox = createErrorBox(document, drawNow);
const timers = createTimers(post);
// A Bin file's answer: from the teacher's set while one may be in use, else from the server.
async function ask(path) {
  const own = teacherSet.mayBeInUse ? await teacherSet.answer(path) : null;
  return own ?? askServer(path, fetch);
}
const files = createFiles({ ask, teacherSet, binFiles, serviceWorker: () => navigator.serviceWorker?.controller, draw });
const placing = createPlacing({ document, early, onScale: () => pictures.onScale() });
const pictures = createPictures({ document, files, placing, post, onReady: (id) => drawing.pictureReady(id) });
const input = listenToInput({ document, post, errorBox, sound });
const drawing = createDrawing({ document, pictures, input, drawLater });

// A teacher's own pictures and melodies are offered beside the window once it shows; a folder or a
// zip dropped on the page is taken from the start.
offerTeacherSet();

// The wasm compiles while it downloads, from here, rather than once the script that runs it has
// come; that script instantiates it.
const compiled = (async () => {
  const request = async () => {
    const response = await fetch('kelmora.wasm', { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`kelmora.wasm: ${response.status} ${response.statusText}`);
    return response;
  };
  try {
    return await WebAssembly.compileStreaming(request());
  } catch (error) {  // a server that sends it under another type, or a browser without streaming
    return WebAssembly.compile(await (await request()).arrayBuffer());
  }
})();
compiled.catch(cannotLoad);

// The page's first work is cut into turns, none of them a long stall on a phone. This one starts
// the wasm, and has the input made on the start-up look made again, now that the page listens.
// The next fetches the picture the game will start on, one of the rounds' pictures, while the wasm
// is on its way, so that the game need not wait for it. The one after takes the built-in pictures
// at the density the window shows at. The answers' sounds, needed at the first tap, follow once the
// board is on screen, so that on a slow link they do not hold it back; the rest of the Bin folder
// then, on a first visit once the service worker can keep it.
early.replay();
const start = binFiles.rounds[random.nextBelow(binFiles.rounds.length)];
const builtinReady = nextTurn().then(() => {
  const [picture] = start;
  files.fetchAhead([picture]);
  return nextTurn();
}).then(() => pictures.builtin());
// The theme's face, as the style names it.
const face = getComputedStyle(document.documentElement).getPropertyValue('--face').trim();
const fontsReady = Promise.all([document.fonts.load(`11px ${face}`), document.fonts.load(`bold 11px ${face}`)]);

// The game's module, as the script that runs the wasm finds it: the page's services for the game.
const game = {
  files, random, pictures, sound, timers, errorBox, view: drawing.calls,
  instantiateWasm(imports, receive) {
    compiled.then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)))
      .catch(cannotLoad);
    return {};
  },
  // The game starts while the built-in pictures and the fonts are still on their way; the window
  // is marked as showing its board once all are there.
  async onRuntimeInitialized() {
    await nextTurn();  // the wasm's instantiation ends a turn of its own
    teacherSet.connect(game);
    const started = connect((call, arg) => callGame(game, call, [arg], { async: true }),
      [[calls.start, placing.startDensity], [calls.view], [calls.create]]);
    await Promise.all([builtinReady.catch(() => {}), fontsReady.catch(() => {}), started]);
    document.getElementById('window').classList.add('shown');
    settle();
    requestAnimationFrame(() => {
      files.fetchAhead(binFiles.tapSounds);
      // The rest of the Bin folder, as the game lists it in the order it needs them, but for the
      // start picture's melody, needed at the end of the first round, which comes first.
      const [, melody] = start;
      keeping.then(() => files.fetchAhead([melody, ...binFiles.files]));
    });
  },
};
globalThis.Module = game;

// The script that runs the wasm, started once the game's module is there for it to find.
const runner = Object.assign(document.createElement('script'), { src: 'kelmora.js', async: true });
runner.addEventListener('error', () => cannotLoad(new Error('kelmora.js could not be loaded')));
document.body.appendChild(runner);

// The service worker keeps the site, and then every Bin file the page fetches: the rest of the
// Bin folder waits until it has taken the page over, so that it keeps them, and so that on a slow
// link it gets the site first. Without a worker, the rest comes at once. It is started once the
// page has loaded, the window is on screen and the browser has a moment, so that fetching and
// keeping the site does not slow the start on a phone.
// This script comes after the sky, so the page may have loaded before it ran.
const loaded = new Promise((go) => {
  if (document.readyState === 'complete') go();
  else window.addEventListener('load', go, { once: true });
});
const aMoment = () => new Promise((go) => {
  if (window.requestIdleCallback) requestIdleCallback(() => go(), { timeout: 1000 });
  else setTimeout(go, 0);
});
const keeping = new Promise((go) => {
  if (!('serviceWorker' in navigator) || navigator.serviceWorker.controller) return go();
  navigator.serviceWorker.addEventListener('controllerchange', go, { once: true });
  Promise.all([loaded, settled]).then(aMoment).then(() => navigator.serviceWorker.register('sw.js')).then((registration) => {
    const installing = registration.installing;
    installing?.addEventListener('statechange', () => {
      if (installing.state === 'redundant') go();
    });
    if (!installing && !registration.waiting) go();
  }).catch(go);
});
