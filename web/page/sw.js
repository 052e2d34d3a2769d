// The service worker: keeps the site and the pictures and melodies it has fetched, so that the game
// starts and plays offline once it has been opened, and never waits on the network for a file it
// has kept.
//
// The site's files are kept per version of the site, all fetched at install and read from the
// keeping first. A new version is fetched whole at the next visit and then replaces the old one
// at once: a page that is playing keeps what it has loaded and goes on with its round; the game
// it shows next starts on the new version. Files of the Bin folder are the owner's, not the
// site's: a kept one is answered at once and asked of the server again behind it, so that a
// changed Bin shows at the next visit; one not kept is asked of the server. Only a file's own
// answer is kept, never an error, a host's page or a folder, and a file the server no longer has
// is forgotten.
//
// Each copy of the site on one origin keeps its own files: the keepings are named by its scope.
//
// The page posts the Bin files it will need, in the order it needs them ({ ahead: [paths] }), and
// a file to fetch before the rest ({ first: path }): they are fetched and kept here, so that the
// page never handles the bytes of a file before the game asks for it.

const kVersion = '@KELMORA_SITE_VERSION@';
const kSiteFiles = @KELMORA_PRECACHE@;
// The teachers' page, kept once the game's own files are.
const kTeacherFiles = @KELMORA_PRECACHE_LATER@;

const kSite = new URL('./', self.location.href);
const kBin = new URL('Bin/', kSite).href;
const kSitePrefix = `kelmora-site ${kSite.pathname} `;
const kSiteCache = kSitePrefix + kVersion;
const kBinCache = `kelmora-bin ${kSite.pathname}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(kSiteCache);
      // Past the browser's own cache: the files must be this version's.
      const fetchAll = (files) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })));
      await fetchAll(kSiteFiles);
      await fetchAll(kTeacherFiles);
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      const old = (await caches.keys()).filter((name) => name.startsWith(kSitePrefix) && name !== kSiteCache);
      await Promise.all(old.map((name) => caches.delete(name)));
      // The page of the first visit fetches its next pictures and melodies through here too.
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(kSite.href)) return;
  event.respondWith(request.url.startsWith(kBin) ? binFile(event) : siteFile(request));
});

async function siteFile(request) {
  const cache = await caches.open(kSiteCache);
  const url = new URL(request.url);
  const kept =
    (await cache.match(request, { ignoreSearch: true })) ??
    (url.pathname === kSite.pathname ? await cache.match('index.html') : undefined);
  return isolated(kept ?? (await fetch(request)));
}

// The site's files say that its pages and their worker keep to their own origin: the page then
// shares memory with the game's worker, which hands over its answer to a tap before the next
// frame. The site loads nothing from elsewhere; a host sends no such headers of its own.
function isolated(response) {
  if (response.type === 'opaque' || response.type === 'opaqueredirect') return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

// A file's own answer: not an error, not a redirect to a folder, not a host's HTML page.
function isTheFile(response) {
  return response.status === 200 && !new URL(response.url).pathname.endsWith('/') &&
    !/^text\/html\b/i.test(response.headers.get('Content-Type') ?? '');
}

// The server's answer, its body kept behind as the page reads it when it is the file's own; a file
// the server no longer has is forgotten.
async function fetchAndKeep(event, cache) {
  const request = event.request;
  const response = await fetch(request);
  if (isTheFile(response)) {
    // Asked again while it is being kept, it is answered once kept, not asked of the server again.
    const keeping = cache.put(request, response.clone()).catch(() => {});
    onTheirWay.set(request.url, keeping);
    event.waitUntil(keeping.then(() => {
      if (onTheirWay.get(request.url) === keeping) onTheirWay.delete(request.url);
    }));
  } else if (response.status === 404 || response.status === 410) {
    event.waitUntil(cache.delete(request, { ignoreSearch: true }));
  }
  return response;
}

// Asks the server behind a kept copy and brings the keeping in line with its answer.
async function refreshBehind(request, cache) {
  const response = await fetch(request);
  if (isTheFile(response)) return cache.put(request, response);
  await response.body?.cancel();
  if (response.status === 404 || response.status === 410) await cache.delete(request, { ignoreSearch: true });
}

// Bin files still to fetch ahead, in order; those asked of the server during the page's visit,
// which need no second asking; those on their way (ahead, or asked by the page), by address, until
// kept; those kept already and being refreshed ahead, by address, whose kept copy is answered
// meanwhile.
const ahead = [];
const asked = new Set();
const onTheirWay = new Map();
const refreshing = new Set();
let fetchingAhead = null;
let visit = null;

self.addEventListener('message', (event) => {
  // A page of a new visit: every file is asked of the server again, to refresh its kept copy.
  if (event.source?.id !== visit) {
    visit = event.source?.id;
    asked.clear();
  }
  const binUrl = (path) => {
    const url = new URL(path, kSite).href;
    return url.startsWith(kBin) ? url : null;
  };
  for (const url of (event.data?.ahead ?? []).map(binUrl)) {
    if (url && !ahead.includes(url)) ahead.push(url);
  }
  const first = event.data?.first && binUrl(event.data.first);
  if (first && !asked.has(first)) {
    if (ahead.includes(first)) ahead.splice(ahead.indexOf(first), 1);
    ahead.unshift(first);
  }
  fetchingAhead ??= Promise.all([0, 1, 2].map(fetchAhead)).finally(() => { fetchingAhead = null; });
  event.waitUntil(fetchingAhead);
});

// Fetches the files ahead one after the other: each is kept, or a kept one refreshed, as when the
// page asks for it; a failure leaves it to be asked again when the game needs it.
async function fetchAhead() {
  const cache = await caches.open(kBinCache);
  while (ahead.length) {
    const url = ahead.shift();
    if (asked.has(url)) continue;
    asked.add(url);
    const kept = await cache.match(url, { ignoreSearch: true });
    const fetching = refreshBehind(new Request(url), cache).catch(() => asked.delete(url));
    const waiting = kept ? refreshing : onTheirWay;
    if (kept) refreshing.add(url);
    else onTheirWay.set(url, fetching);
    await fetching;
    waiting.delete(url);
  }
}

// Kept: answered at once and refreshed behind. What the browser fetched before this worker took
// the page over (the first visit's, fetched past it) counts as kept, and is kept from then on. Not
// kept: asked of the server; offline, absent, as a missing file is to the game.
async function binFile(event) {
  const request = event.request;
  const cache = await caches.open(kBinCache);
  const inKeeping = await cache.match(request, { ignoreSearch: true });
  let kept = inKeeping ?? (await fetchedBefore(request.url));
  let keeping = Promise.resolve();
  if (!inKeeping && kept) {
    keeping = cache.put(request, kept.clone()).catch(() => {});
  } else if (!kept) {
    // On its way ahead: answered once kept, rather than asked of the server twice.
    await onTheirWay.get(request.url);
    kept = await cache.match(request, { ignoreSearch: true });
  }
  asked.add(request.url);
  if (kept) {
    if (!refreshing.has(request.url)) event.waitUntil(keeping.then(() => refreshBehind(request, cache)).catch(() => {}));
    return kept;
  }
  try {
    return await fetchAndKeep(event, cache);
  } catch {
    return new Response('Not found\n', { status: 404, statusText: 'Not Found' });
  }
}

// The file as the browser fetched it before, if it is the file's own.
async function fetchedBefore(url) {
  const response = await fetch(url, { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
  return response && isTheFile(response) ? response : null;
}
