// The game in the page's worker, which the page's early script starts: compiles the wasm while it
// downloads, fetches the picture the game says it starts on, runs the game's events one at a time with its
// services (the Bin's files, the pictures' decoding, the random draws, the timers, the sounds' PCM,
// the error box and links as messages), and hands the page what to draw. The page hands over what
// the person did; nothing of the game is reached from the page but through these messages.

import { binFiles } from './bin_files.js';
import { askServer, createFiles } from './files.js';
import { createSender } from './hand_over.js';
import { createPictureDecoder } from './picture_decoder.js';
import { callGame, calls, drawingCalls, toGame, toPage } from './protocol.js';
import { createQueue } from './queue.js';
import { createRandom } from './random.js';
import { createRecordStore } from './record_store.js';
import { createSoundKeeping } from './sound_keeping.js';
import { SetRefused } from './teacher_found.js';
import { createTeacherSet } from './teacher_set.js';
import { createTimers } from './timers.js';

// What goes to the page waits until the page's script listens, which says so by its start. Once
// the game has started, it goes through the memory the page shares, where it does.
let pageListens;
const started = new Promise((go) => { pageListens = go; });
const handOver = createSender({
  post: (message, transfer) => self.postMessage(message, transfer),
  nudge: () => self.postMessage({ kind: toPage.shared }),
});
let sharedMemory = null;
const toThePage = (message, transfer = []) => started.then(() => handOver.send(message, transfer));

// The game's parts, each handed what it needs. Events wait their turn in one queue.
const queue = createQueue();
const random = createRandom();
const timers = createTimers(queue.post);
// Whether the service worker keeps the site, as the page last said: it fetches ahead then.
let siteKept = false;
const serviceWorker = () => (siteKept ? { postMessage: (message) => toThePage({ kind: toPage.serviceWorker, message }) } : null);
const sound = createSoundKeeping(toThePage);
// A teacher's set, kept in the origin's storage; pictures are judged as the browser can show them.
async function canShow(bytes) {
  try {
    (await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }), { resizeWidth: 8, resizeHeight: 8 })).close();
    return true;
  } catch {
    return false;
  }
}
const teacherSet = createTeacherSet({ caches: globalThis.caches, site: new URL('./', location.href), binFiles, storage: navigator.storage, canShow });
teacherSet.known.then(() => toThePage({ kind: toPage.setInUse, set: teacherSet.inUse }));
// A Bin file's answer: from the teacher's set while one may be in use, else from the server.
async function ask(path) {
  const own = teacherSet.mayBeInUse ? await teacherSet.answer(path) : null;
  return own ?? askServer(path, fetch);
}
const files = createFiles({ ask, teacherSet, binFiles, serviceWorker, draw: queue.draw, decoded: sound.keeps });
const pictures = createPictureDecoder({
  files,
  post: queue.post,
  show: (id, bitmap, width, height) => toThePage({ kind: toPage.picture, id, bitmap, width, height }, bitmap ? [bitmap] : []),
  drop: (id) => toThePage({ kind: toPage.dropPicture, id }),
});
// The children's records, loaded while the wasm comes; a write that fails later is told in the
// game's turn, and the page hears once when the first record is kept.
const records = createRecordStore({
  indexedDB: self.indexedDB,
  channel: self.BroadcastChannel ? new BroadcastChannel('kelmora-records') : null,
  failed: (why) => queue.post(calls.recordingFailed, why),
  recording: () => toThePage({ kind: toPage.recording }),
});
const recordsLoaded = records.load();
// What the game draws goes to the page in one message per event, or earlier when the game waits.
const drawn = [];
const view = Object.fromEntries(drawingCalls.map((name) => [name, (...args) => {
  if (drawn.length === 0) queue.drawLater(() => toThePage({ kind: toPage.draw, calls: drawn.splice(0) }));
  drawn.push([name, ...args]);
}]));
// The error box shows over the window as the handler left it.
const errorBox = {
  show(title, message) {
    queue.drawNow();
    toThePage({ kind: toPage.errorBox, title, message });
  },
};
const urls = { open: (url) => toThePage({ kind: toPage.openUrl, url }) };

function cannotLoad(error) {
  console.error(error);
  toThePage({ kind: toPage.cannotLoad, why: String(error?.message ?? error) });
}

// The wasm compiles while it downloads; the script that runs it instantiates it.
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

// The course of a teacher's set in use, read while the wasm is on its way: the game plays it when
// the page's link names none.
const setCourse = teacherSet.mayBeInUse ? teacherSet.course() : Promise.resolve('');

// The picture the game starts on, once it has said.
let startPicture = null;
// Each picture's melody, as the game names them.
const melodies = new Map(binFiles.rounds);

// The page's start: the density it started at and the window's scale.
let placed;
const placedOnPage = new Promise((go) => { placed = go; });

// The game's code is running: its calls can be made.
let codeRuns;
const running = new Promise((go) => { codeRuns = go; });

// The game's module, as the script that runs the wasm finds it: the game's services.
const game = {
  files, random, pictures, sound, timers, errorBox, urls, view,
  instantiateWasm(imports, receive) {
    compiled.then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)))
      .catch(cannotLoad);
    return {};
  },
  // The game is built and says which picture it starts on, which is fetched while its window is
  // made; the calls that make the window and deal go first, ahead of the input that waited for
  // the game. The page hears once the game has drawn its board. From then on the teacher's set
  // asks the game of its files.
  async onRuntimeInitialized() {
    codeRuns();
    const { startDensity, course: linkCourse } = await placedOnPage;
    const course = linkCourse || (await setCourse);
    await recordsLoaded;
    callGame(game, calls.start, [startDensity]);
    callGame(game, calls.course, [course]);
    startPicture = callGame(game, calls.firstPicture, []);
    files.fetchAhead([startPicture]);
    await queue.connect((call, arg) => callGame(game, call, [arg], { async: true }), [[calls.view], [calls.create]]);
    teacherSet.connect({
      limitOf: (path) => callGame(game, calls.binFileLimit, [path]),
      judge: (path, bytes) => callGame(game, calls.judgeBinFile, [path, bytes, bytes.length]),
    });
    toThePage({ kind: toPage.started });
    if (sharedMemory) handOver.share(sharedMemory);
    reportable();
  },
};
// The records, and the question who is playing, which shows over the window as the handler left it.
game.records = {
  ...records,
  askWhoIsPlaying(question) {
    queue.drawNow();
    toThePage({ kind: toPage.whoIsPlaying, question });
  },
};
self.Module = game;
// The game's report of the records, after what the teacher asked is done and written.
let reportable;
const gameReportable = new Promise((go) => { reportable = go; });
async function answerTeacher({ id, ask, name, keep }) {
  await gameReportable;
  if (ask === 'eraseChild') callGame(game, calls.eraseChild, [name]);
  if (ask === 'eraseAll') callGame(game, calls.eraseAll, []);
  if (ask === 'keepHere') records.keepOnThisDevice(keep);
  await records.written();
  toThePage({
    kind: toPage.progress,
    id,
    html: callGame(game, calls.progressReport, []),
    // The runner's UTF-8 decoding drops the CSV's byte-order mark, which spreadsheets need.
    csv: `\ufeff${callGame(game, calls.progressCsv, []).replace(/^\ufeff/, '')}`,
    names: callGame(game, calls.progressNames, []).split('\n').filter((one) => one !== ''),
    keptHere: records.keptOnThisDevice(),
  });
}

// The person's input, by the protocol's names of the calls.
const callsByName = new Map(Object.values(calls).map((call) => [call.name, call]));
const fromPage = {
  [toGame.start]({ startDensity, deviceScale, controlled, course }) {
    siteKept = controlled;
    pictures.placed(startDensity, deviceScale);
    placed({ startDensity, course });
    pageListens();
  },
  // Memory the page shares, taken once the game has started: only then does the page wait on it.
  [toGame.share]({ memory }) {
    sharedMemory = memory;
  },
  // An input the page waits on hears when the game has handled it and handed over its drawing.
  [toGame.call]({ call, arg, key, answer }) {
    const done = queue.post(callsByName.get(call), arg, key);
    if (answer !== undefined) done.then(() => toThePage({ kind: toPage.answered, answer }));
  },
  [toGame.scale]({ deviceScale }) {
    pictures.rescaled(deviceScale);
  },
  // The answers' sounds, needed at the first tap, once the board is on screen, so that on a slow
  // link they do not hold it back.
  [toGame.shown]() {
    files.fetchAhead(binFiles.tapSounds);
  },
  // The rest of the Bin folder, as the game lists it in the order it needs them, but for the start
  // picture's melody, needed at the end of the first round, which comes first; on a first visit
  // once the service worker can keep them.
  [toGame.keeping]({ controlled }) {
    siteKept = controlled;
    files.fetchAhead([...(melodies.has(startPicture) ? [melodies.get(startPicture)] : []), ...binFiles.files]);
  },
  // What a teacher chose, taken as the set in use once judged and kept whole; the page hears how
  // far it is, and then what was taken or why nothing was.
  [toGame.takeSet]({ chosen }) {
    teacherSet.take(chosen, (done, all) => toThePage({ kind: toPage.setReading, done, all })).then(
      (set) => toThePage({ kind: toPage.setTaken, set }),
      (error) => {
        if (!(error instanceof SetRefused)) console.error(error);
        const { why, need, notUsed, entry } = error instanceof SetRefused ? error : { why: 'failed' };
        toThePage({ kind: toPage.setRefused, refused: { why, need, notUsed, entry, message: String(error?.message ?? error) } });
      });
  },
  [toGame.forgetSet]() {
    teacherSet.forget().then(() => toThePage({ kind: toPage.setForgotten }));
  },
  [toGame.progress]: (asked) => answerTeacher(asked).catch(console.error),
  // The teachers' page, which starts no game: what a course text says, or what text a teacher's
  // choices make, by the game's own grammar, as JSON.
  async [toGame.course]({ id, read, divisors, chosen, lang }) {
    await running;
    const said = read !== undefined ? callGame(game, calls.readCourse, [read, lang])
      : callGame(game, calls.writeCourse, [divisors, chosen, lang]);
    self.postMessage({ kind: toPage.courseSaid, id, said: JSON.parse(said) });
  },
};
self.addEventListener('message', ({ data }) => fromPage[data.kind](data));

// The script that runs the wasm, run once the game's module is there for it to find. It is
// fetched as the wasm is, and run from its text in the worker's global scope, as importScripts
// would run it: a host may send it under no type, or another, which importScripts refuses.
(async () => {
  const response = await fetch('kelmora.js', { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`kelmora.js: ${response.status} ${response.statusText}`);
  const runner = await response.text();
  (0, eval)(runner);
})().catch(cannotLoad);
