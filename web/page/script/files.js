// Files of the Bin folder, fetched from the page's server and kept for the game.

import { drawNow } from './queue.js';

// Each file is asked of the server once; 404 or no network means absent. A folder of that name
// answered by a listing is absent too.
export const files = {
  kept: new Map(),
  get(path) {
    if (!files.kept.has(path)) {
      files.kept.set(path, fetch(path).then(async (response) => {
        if (response.status === 404) return { absent: true };
        if (!response.ok) return { reason: `${response.status} ${response.statusText}`.trim() };
        if (response.redirected && response.url.endsWith('/')) return { absent: true };
        // A connection lost halfway leaves the file unreadable, as a read error does on the desktop.
        const body = await response.arrayBuffer().catch(() => null);
        return body ? { bytes: new Uint8Array(body) } : { reason: 'Read error' };
      }, () => ({ absent: true })));
    }
    return files.kept.get(path);
  },
  // The game asks this before it opens any file, and waits here while the file is on its way.
  async exists(path) {
    const file = files.get(path);
    drawNow();
    return (await file).absent ? 0 : 1;
  },
  // Fetches ahead, a few at a time, what the next rounds may ask for.
  fetchAhead(paths) {
    let next = 0;
    const worker = async () => {
      while (next < paths.length) await files.get(paths[next++]).catch(() => {});
    };
    for (let i = 0; i < 3; ++i) worker();
  },
};
