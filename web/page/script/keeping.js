// When the service worker keeps the site: it is registered once the page has loaded, the window is
// on screen and the browser has a moment, so that fetching and keeping the site does not slow a
// phone's start; the rest of the Bin folder waits for it, so that it keeps those files, and on a
// slow link gets the site first.

// The keeping of the page of `window`: `settled` is done once the window is on screen, or the page
// says the game could not load. Gives a promise done once the service worker has taken the page
// over, or at once where there is none to wait for (no service worker, one in control already, one
// that cannot be registered or installed).
export function whenKept({ window, settled }) {
  const { document, navigator } = window;
  return new Promise((go) => {
    if (!('serviceWorker' in navigator) || navigator.serviceWorker.controller) return go();
    navigator.serviceWorker.addEventListener('controllerchange', go, { once: true });
    // The page's script comes after the sky, so the page may have loaded before it ran.
    const loaded = new Promise((done) => {
      if (document.readyState === 'complete') done();
      else window.addEventListener('load', done, { once: true });
    });
    const aMoment = () => new Promise((done) => {
      if (window.requestIdleCallback) window.requestIdleCallback(() => done(), { timeout: 1000 });
      else window.setTimeout(done, 0);
    });
    Promise.all([loaded, settled]).then(aMoment).then(() => navigator.serviceWorker.register('sw.js')).then((registration) => {
      const installing = registration.installing;
      installing?.addEventListener('statechange', () => {
        if (installing.state === 'redundant') go();
      });
      if (!installing && !registration.waiting) go();
    }).catch(go);
  });
}
