// What the page does before its script has come, run from inside its head: places the window in
// the viewport for the first paint, keeps the taps, clicks and keys made on the start-up look, and
// asks for the page's script, starts the game's worker (which fetches the game's code) and asks for
// the rest of the page once the sky is on screen, so that on a phone the board is painted before the
// rest is fetched. The build fills in the window's size.
(() => {
  const kWidth = 0 /* @WIDTH@ */, kHeight = 0 /* @HEIGHT@ */;
  const root = document.documentElement;
  const early = (globalThis.kelmoraEarly = { deviceScale: 0, kept: [] });

  // At exactly the window's size it is drawn at scale 1 from the top left; in any other viewport it
  // is scaled to fit, centred, its proportions kept, on whole device pixels. The page's script
  // hears of every new scale by the event 'kelmoraplaced'.
  function place() {
    const width = root.clientWidth, height = root.clientHeight;
    const scale = width === kWidth && height === kHeight ? 1 : Math.min(width / kWidth, height / kHeight);
    const density = window.devicePixelRatio || 1;
    const left = Math.round(((width - kWidth * scale) / 2) * density) / density;
    const top = Math.round(((height - kHeight * scale) / 2) * density) / density;
    root.style.setProperty('--windowPlace', `translate(${left}px, ${top}px) scale(${scale})`);
    if (scale * density !== early.deviceScale && scale > 0) {
      early.deviceScale = scale * density;
      dispatchEvent(new Event('kelmoraplaced'));
    }
  }
  addEventListener('resize', place);
  (function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      place();
      watchDensity();
    }, { once: true });
  })();
  place();

  // Until the page's script listens, the input is kept here, as the browser made it, and the script
  // has it made again on the same elements once it listens. A press on the window takes no focus
  // of the browser's and, from a finger, makes up no mouse events: the game gives the focus.
  const kTypes = ['pointerdown', 'pointerup', 'pointercancel', 'mousedown', 'mouseup', 'click', 'keydown', 'keyup'];
  function keep(event) {
    const onWindow = event.target instanceof Element && event.target.closest('#window');
    if (onWindow && (event.type === 'mousedown' || (event.type === 'pointerdown' && event.pointerType !== 'mouse'))) {
      event.preventDefault();
    }
    early.kept.push(event);
  }
  for (const type of kTypes) addEventListener(type, keep, { capture: true });
  early.replay = () => {
    for (const type of kTypes) removeEventListener(type, keep, { capture: true });
    for (const event of early.kept.splice(0)) {
      const again = new event.constructor(event.type, event);
      (event.target.isConnected ? event.target : document).dispatchEvent(again);
    }
  };

  // A page whose script or code cannot be had says so, in the game's three languages, with a way to
  // try again.
  early.cannotLoad = () => {
    document.getElementById('window').hidden = true;
    document.getElementById('loadFailure').hidden = false;
  };

  // The sky is the page's largest picture, which the build marks to be fetched first: it and the fonts come first, and the rest once the sky is
  // on screen, as the browser tells where it can; elsewhere two frames after the sky was decoded.
  // The rest is the page's script, the game's worker, the other pictures of the start-up look (the build gives them their
  // sources as data-src and data-srcset) and the head's links kept for after the sky. A tap, a page
  // out of sight (whose paints are not told), a sky that cannot come or three seconds bring the
  // rest at once.
  let fetched = false;
  function fetchRest() {
    if (fetched) return;
    fetched = true;
    for (const img of document.querySelectorAll('img[data-srcset]')) {
      img.srcset = img.dataset.srcset;
      img.src = img.dataset.src;
    }
    const later = document.getElementById('afterSky');
    if (later) document.head.append(later.content);
    // The game runs in a worker of its own, which the page's script takes over; until the game has
    // started, a worker that cannot run says the game could not be loaded.
    early.worker = new Worker('worker.js');
    early.worker.addEventListener('error', early.cannotLoad);
    const script = Object.assign(document.createElement('script'), { src: 'script.js' });
    script.addEventListener('error', early.cannotLoad);
    document.body.appendChild(script);
  }
  addEventListener('pointerdown', fetchRest, { capture: true, once: true });
  addEventListener('keydown', fetchRest, { capture: true, once: true });
  addEventListener('DOMContentLoaded', () => {
    document.getElementById('loadAgain').addEventListener('click', () => location.reload());
    const sky = document.querySelector('#client img[fetchpriority="high"]');
    if (!sky || document.visibilityState === 'hidden') return fetchRest();
    setTimeout(fetchRest, 3000);
    sky.addEventListener('error', fetchRest);
    if (PerformanceObserver.supportedEntryTypes?.includes('largest-contentful-paint')) {
      new PerformanceObserver((list, observer) => {
        if (!list.getEntries().some((entry) => entry.element === sky)) return;
        observer.disconnect();
        fetchRest();
      }).observe({ type: 'largest-contentful-paint', buffered: true });
    } else {
      const painted = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(fetchRest, 0)));
      sky.decode().then(painted, fetchRest);
    }
  }, { once: true });
})();
