// What the game's worker hands the page, by the protocol's kinds of message, each to the part of
// the page that does it.

import { toPage } from './protocol.js';

// The handlers, each handed what it needs. The page's parts: `drawing`, `pictures`, `sound`,
// `errorBox`, `teacherSet` (what the page shows of a teacher's set), `whoIsPlaying` and
// `progressReport`, and `handOver`, which reads what waits in the memory shared with the worker.
// `window` opens links, reaches the service worker, asks the browser to keep the
// site's storage and loads the page afresh; `started` is called once the game has drawn its board,
// and `cannotLoad(error)` when the game's code could not be had. Gives `receive(message)`.
export function createFromGame({
  drawing, pictures, sound, errorBox, teacherSet, whoIsPlaying, progressReport, handOver, window, started, cannotLoad,
}) {
  const handlers = {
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
    [toPage.serviceWorker]: ({ message }) => window.navigator.serviceWorker?.controller?.postMessage(message),
    [toPage.started]: () => started(),
    [toPage.setInUse]: ({ set }) => teacherSet.inUse(set),
    [toPage.setReading]: ({ done, all }) => teacherSet.reading(done, all),
    [toPage.setTaken]: ({ set }) => teacherSet.taken(set),
    [toPage.setRefused]: ({ refused }) => teacherSet.refused(refused),
    [toPage.setForgotten]: () => window.location.reload(),
    [toPage.cannotLoad]: ({ why }) => cannotLoad(new Error(why)),
    [toPage.whoIsPlaying]: ({ question }) => whoIsPlaying.ask(question),
    [toPage.progress]: (answer) => progressReport.answered(answer),
    // The browser is asked once, as the first record is kept, to keep the site's storage.
    [toPage.recording]: () => window.navigator.storage?.persist?.().catch(() => {}),
    [toPage.shared]: () => handOver.read(),
    [toPage.answered]: ({ answer }) => handOver.answered(answer),
  };
  return { receive: (message) => handlers[message.kind](message) };
}
