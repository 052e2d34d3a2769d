// Starts Kelmora in the page, whose early script has placed the start-up look and started the
// game's worker: takes the built-in pictures and the fonts while the game loads there, listens to
// the person and hands what they did to the game, draws what the game hands over, marks the window
// as showing the game's board once the game has drawn it and all are there, and then has the game
// fetch ahead what the next rounds may ask for.

import { createDrawing } from './drawing.js';
import { createErrorBox } from './error_box.js';
import { listenToInput } from './input.js';
import { createPictures } from './pictures.js';
import { createPlacing } from './placing.js';
import { createProgressReport } from './progress_page.js';
import { toGame, toPage } from './protocol.js';
import { createSound } from './sound.js';
import { offerTeacherSet } from './teacher_page.js';
import { teacherSet } from './teacher_set.js';
import { createWhoIsPlaying } from './who_is_playing.js';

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
const post = (call, arg, key) => worker.postMessage({ kind: toGame.call, call: call.name, arg, key });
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
// zip dropped on the page is taken from the start. The game judges each file in its worker.
offerTeacherSet();
// A child's record: the question who is playing, and the teacher's report beside the window.
const whoIsPlaying = createWhoIsPlaying({ document, post });
const progressReport = createProgressReport({ document, worker });
progressReport.offerInTeacherBar();
const judging = new Map();  // the answers awaited, by number
let judged = 0;
function judge(path, given) {
  const id = ++judged;
  // The bytes go to the worker and come back: a view into a larger buffer goes as a copy of its own.
  const bytes = given.byteLength === given.buffer.byteLength ? given : given.slice();
  worker.postMessage({ kind: toGame.judge, id, path, bytes }, [bytes.buffer]);
  return new Promise((done) => judging.set(id, done));
}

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
  [toPage.started]({ limits }) {
    // From now on an error in the worker is the game's, which the page goes on past.
    worker.removeEventListener('error', early.cannotLoad);
    teacherSet.connect({ limitOf: (path) => limits[path] ?? 0, judge });
    gameStarted();
  },
  [toPage.judged]({ id, said, bytes }) {
    judging.get(id)({ said, bytes });
    judging.delete(id);
  },
  [toPage.cannotLoad]: ({ why }) => cannotLoad(new Error(why)),
};
fromGame[toPage.whoIsPlaying] = ({ question }) => whoIsPlaying.ask(question);
fromGame[toPage.progress] = (answer) => progressReport.answered(answer);
// The browser is asked once, as the first record is kept, to keep the site's storage.
fromGame[toPage.recording] = () => navigator.storage?.persist?.().catch(() => {});
worker.addEventListener('message', ({ data }) => fromGame[data.kind](data));
worker.postMessage({
  kind: toGame.start,
  startDensity: placing.startDensity,
  deviceScale: placing.deviceScale,
  controlled: Boolean(navigator.serviceWorker?.controller),
  // A class link names its course after the "#": never sent to the site's server.
  course: location.hash.slice(1),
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
