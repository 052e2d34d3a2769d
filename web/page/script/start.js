// Starts Kelmora in the page, whose early script has placed the start-up look and started the
// game's worker: takes the built-in pictures and the fonts while the game loads there, listens to
// the person and hands what they did to the game, draws what the game hands over, marks the window
// as showing the game's board once the game has drawn it and all are there, and then has the game
// fetch ahead what the next rounds may ask for.

import { createAnswering } from './answering.js';
import { createDrawing } from './drawing.js';
import { createErrorBox } from './error_box.js';
import { createReceiver, createSharedMemory } from './hand_over.js';
import { listenToInput } from './input.js';
import { createPictures } from './pictures.js';
import { createPlacing } from './placing.js';
import { toGame, toPage } from './protocol.js';
import { createSound } from './sound.js';
import { startCourse } from './start_course.js';
import { offerTeacherSet } from './teacher_page.js';

// The window on screen, or the page saying the game could not load.
let settle;
const settled = new Promise((go) => { settle = go; });

// What the page's early script has done before this came: placed the window, kept the input,
// started the game's worker.
const early = globalThis.kelmoraEarly;
const worker = early.worker;

// A game that cannot load says so, as the page's early script does.
function cannotLoad(error) {
  console.error(error);
  early.cannotLoad();
  settle();
}

// The page's parts, each handed what it needs.
const sound = createSound(window);
const errorBox = createErrorBox(document);
// The game's messages, each once and in order; where the page is isolated from other sites, also
// through memory it shares with the worker, read inside the handler of an input that waits for
// its answer.
const handOver = createReceiver({
  apply: (data) => fromGame[data.kind](data),
  shared: globalThis.crossOriginIsolated ? createSharedMemory() : null,
});
if (handOver.shared) worker.postMessage({ kind: toGame.share, memory: handOver.shared });
const post = createAnswering({ worker, handOver });
const placing = createPlacing({
  document,
  early,
  onScale() {
    worker.postMessage({ kind: toGame.scale, deviceScale: placing.deviceScale });
    pictures.builtin().catch(() => {});
  },
});
const pictures = createPictures({ document, placing, onReady: (id) => drawing.pictureReady(id) });
const input = listenToInput({ document, post, errorBox, sound });
const drawing = createDrawing({ document, pictures, input });

// A teacher's own pictures and melodies are offered beside the window once it shows; a folder or a
// zip dropped on the page is taken from the start. The game's worker keeps the set.
const teacherSet = offerTeacherSet({ document, view: window, post: (message) => worker.postMessage(message) });

// The game has drawn its board.
let gameStarted;
const started = new Promise((go) => { gameStarted = go; });

// What the game hands over.
const fromGame = {
  [toPage.draw]({ calls }) {
    for (const [name, ...args] of calls) drawing.view[name](...args);
  },
  [toPage.picture]: ({ id, bitmap, width, height }) => pictures.show(id, bitmap, width, height),
  [toPage.dropPicture]: ({ id }) => pictures.drop(id),
  [toPage.openKeptSound]: ({ path }) => sound.openKept(path),
  [toPage.openSound]: ({ path, samples, channels, rate, keep, forget }) => sound.openPcm(path, samples, channels, rate, keep, forget),
  [toPage.playSound]: () => sound.play(),
  [toPage.errorBox]: ({ title, message }) => errorBox.show(title, message),
  // A new tab that has no way back to the game's page.
  [toPage.openUrl]: ({ url }) => window.open(url, '_blank', 'noopener'),
  [toPage.serviceWorker]: ({ message }) => navigator.serviceWorker?.controller?.postMessage(message),
  [toPage.started]() {
    // From now on an error in the worker is the game's, which the page goes on past.
    worker.removeEventListener('error', early.cannotLoad);
    gameStarted();
  },
  [toPage.setInUse]: ({ set }) => teacherSet.inUse(set),
  [toPage.setReading]: ({ done, all }) => teacherSet.reading(done, all),
  [toPage.setTaken]: ({ set }) => teacherSet.taken(set),
  [toPage.setRefused]: ({ refused }) => teacherSet.refused(refused),
  [toPage.setForgotten]: () => location.reload(),
  [toPage.cannotLoad]: ({ why }) => cannotLoad(new Error(why)),
  [toPage.shared]: () => handOver.read(),
  [toPage.answered]: ({ answer }) => handOver.answered(answer),
};
worker.addEventListener('message', ({ data }) => handOver.received(data));
worker.postMessage({
  kind: toGame.start,
  startDensity: placing.startDensity,
  deviceScale: placing.deviceScale,
  controlled: Boolean(navigator.serviceWorker?.controller),
  // A class link names its course after the "#": never sent to the site's server.
  course: startCourse(location, window),
});

// The input made on the start-up look is made again, now that the page listens: it waits in the
// game's queue until the game has started.
early.replay();
const builtinReady = pictures.builtin();
// The theme's face, as the style names it.
const face = getComputedStyle(document.documentElement).getPropertyValue('--face').trim();
const fontsReady = Promise.all([document.fonts.load(`11px ${face}`), document.fonts.load(`bold 11px ${face}`)]);

// The game starts while the built-in pictures and the fonts are still on their way; the window is
// marked as showing its board once all are there. The answers' sounds, needed at the first tap,
// follow once the board is on screen, so that on a slow link they do not hold it back; the rest of
// the Bin folder then, on a first visit once the service worker can keep it.
Promise.all([builtinReady.catch(() => {}), fontsReady.catch(() => {}), started]).then(() => {
  document.getElementById('window').classList.add('shown');
  settle();
  requestAnimationFrame(() => {
    worker.postMessage({ kind: toGame.shown });
    keeping.then(() => worker.postMessage({ kind: toGame.keeping, controlled: Boolean(navigator.serviceWorker?.controller) }));
  });
});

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
