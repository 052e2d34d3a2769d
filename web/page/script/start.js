// Starts Kelmora in the page, whose early script has placed the start-up look and started the
// game's worker: makes the page's parts, each handed what it needs, hands them what the game's
// worker says, and marks the window as showing the game's board once the game has drawn it and the
// built-in pictures and the fonts are there; then has the game fetch ahead what the next rounds
// may ask for.

import { createAnswering } from './answering.js';
import { createDrawing } from './drawing.js';
import { createErrorBox } from './error_box.js';
import { createFromGame } from './from_game.js';
import { createReceiver, createSharedMemory } from './hand_over.js';
import { listenToInput } from './input.js';
import { whenKept } from './keeping.js';
import { createPictures } from './pictures.js';
import { createPlacing } from './placing.js';
import { createProgressReport } from './progress_page.js';
import { toGame } from './protocol.js';
import { createSound } from './sound.js';
import { startCourse } from './start_course.js';
import { offerTeacherSet } from './teacher_page.js';
import { createWhoIsPlaying } from './who_is_playing.js';

// What the page's early script has done before this came: placed the window, kept the input,
// started the game's worker.
const early = globalThis.kelmoraEarly;
const worker = early.worker;

// The window on screen, or the page saying the game could not load.
let settle;
const settled = new Promise((go) => { settle = go; });

// A game that cannot load says so, as the page's early script does.
function cannotLoad(error) {
  console.error(error);
  early.cannotLoad();
  settle();
}

// The page's parts.
const sound = createSound(window);
const errorBox = createErrorBox(document);
// The game's messages, each once and in order; where the page is isolated from other sites, also
// through memory it shares with the worker, read inside the handler of an input that waits for
// its answer.
const handOver = createReceiver({
  apply: (data) => fromGame.receive(data),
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
// A child's record: the question who is playing, and the teacher's report beside the window.
const whoIsPlaying = createWhoIsPlaying({ document, post });
const progressReport = createProgressReport({ document, worker });
progressReport.offerInTeacherBar();

// The game has drawn its board.
let gameStarted;
const started = new Promise((go) => { gameStarted = go; });

const fromGame = createFromGame({
  drawing, pictures, sound, errorBox, teacherSet, whoIsPlaying, progressReport, handOver, window, cannotLoad,
  started() {
    // From now on an error in the worker is the game's, which the page goes on past.
    worker.removeEventListener('error', early.cannotLoad);
    gameStarted();
  },
});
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

// The service worker keeps the site, and then every Bin file the page fetches. Without one, the
// rest of the Bin folder comes at once.
const kept = whenKept({ window, settled });

// The game starts while the built-in pictures and the fonts are still on their way; the window is
// marked as showing its board once all are there. The answers' sounds, needed at the first tap,
// follow once the board is on screen, so that on a slow link they do not hold it back; the rest of
// the Bin folder then, on a first visit once the service worker can keep it.
Promise.all([builtinReady.catch(() => {}), fontsReady.catch(() => {}), started]).then(() => {
  document.getElementById('window').classList.add('shown');
  settle();
  requestAnimationFrame(() => {
    worker.postMessage({ kind: toGame.shown });
    kept.then(() => worker.postMessage({ kind: toGame.keeping, controlled: Boolean(navigator.serviceWorker?.controller) }));
  });
});
