// The service worker: keeps the site and the pictures and melodies it has fetched, so that the game
// starts and plays offline once it has been opened.
//
// The site's files are kept per version of the site, all fetched at install and read from the
// keeping first. A new version is fetched whole at the next visit and then replaces the old one
// at once: a page that is playing keeps what it has loaded and goes on with its round; the game
// it shows next starts on the new version. Files of the Bin folder are the owner's, not the
// site's: they are asked of the server every time, kept as they come, and answered from the
// keeping only when the server cannot be reached.

const kVersion = '@KELMORA_SITE_VERSION@';
const kSiteFiles = @KELMORA_PRECACHE@;

const kSiteCache = `kelmora-site-${kVersion}`;
const kBinCache = 'kelmora-bin';
const kSite = new URL('./', self.location.href);
const kBin = new URL('Bin/', kSite).href;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(kSiteCache);
      // Past the browser's own cache: the files must be this version's.
      await cache.addAll(kSiteFiles.map((file) => new Request(file, { cache: 'reload' })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      const old = (await caches.keys()).filter((name) => name.startsWith('kelmora-site-') && name !== kSiteCache);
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
  return kept ?? fetch(request);
}

// A file the server does not have stays absent (404) and is forgotten if it was kept. Offline, a
// file is taken from the keeping, else from what the browser fetched before this worker took the
// page over (the first visit's), else it is absent, as a missing file is to the game.
async function binFile(event) {
  const request = event.request;
  const cache = await caches.open(kBinCache);
  let response;
  try {
    response = await fetch(request);
  } catch {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const fetchedBefore = await fetch(request.url, { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
    if (fetchedBefore?.status === 200) {
      event.waitUntil(cache.put(request, fetchedBefore.clone()).catch(() => {}));
      return fetchedBefore;
    }
    return new Response('Not found\n', { status: 404, statusText: 'Not Found' });
  }
  if (response.status === 200) {
    event.waitUntil(cache.put(request, response.clone()).catch(() => {}));
  } else if (response.status === 404 || response.status === 410) {
    event.waitUntil(cache.delete(request, { ignoreSearch: true }));
  }
  return response;
}
