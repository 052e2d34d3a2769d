// A teacher's own pictures and melodies: a folder or a zip, its files found under the game's names
// whatever their letter case, judged as the game judges them, and kept in the origin's Cache Storage,
// where the page reads them in place of the site's Bin folder, this visit, the next ones and offline.
// A new set takes the place of the one in use only once it is whole; until then nothing changes.

import { binFiles } from './bin_files.js';
import { SetRefused, findSet, usableOf } from './teacher_found.js';
import { EntryRefused, ZipRefused, unpack, zipEntries } from './zip.js';

const kSite = new URL('./', location.href);
// The name of the kept set in use, under one fixed key; the set's files, each in a keeping of its own
// per set, under its name as the game writes it, below kelmora-teacher/.
const kPointerCache = `kelmora-teacher ${kSite.pathname}`;
const kSetPrefix = `${kPointerCache} `;
const kPointer = new URL('kelmora-teacher/in-use', kSite).href;
const keyOf = (path) => new URL(`kelmora-teacher/${path}`, kSite).href;

// The game's side, once it has loaded: the largest file it takes under a name, `limitOf(path)`, and
// what it says of a file, `judge(path, bytes)`, which gives { said, bytes } once the game has judged it.
let game = null;
let gameCame;
const gameReady = new Promise((came) => { gameCame = came; });

// A set is looked for in the keeping only where a mark says one was taken, so that a page without
// one asks its server for its first files at once. Without the mark's storage, it is looked for.
const kMark = kPointerCache;
function marked() {
  try {
    return localStorage.getItem(kMark) !== null;
  } catch {
    return true;
  }
}
function mark(taken) {
  try {
    if (taken) localStorage.setItem(kMark, '1');
    else localStorage.removeItem(kMark);
  } catch {
    // looked for in the keeping at every start, then
  }
}
let mayBeInUse = marked();

// The set in use: { cache, pictures: [usable, of], sounds: [usable, of] }, or null for the site's.
let inUse = null;
let setCache = null;
const known = !mayBeInUse ? Promise.resolve() : (async () => {
  try {
    if (!globalThis.caches || !(await caches.has(kPointerCache))) return;
    const pointer = await (await caches.open(kPointerCache)).match(kPointer);
    if (!pointer) return;
    const set = await pointer.json();
    if (!(await caches.has(set.cache))) return;
    setCache = await caches.open(set.cache);
    inUse = set;
  } catch (error) {
    console.error(error);  // the site's Bin, then
  }
})();

export const teacherSet = {
  known,
  get inUse() {
    return inUse;
  },
  // False when no set is in use for sure; true while one may be.
  get mayBeInUse() {
    return mayBeInUse;
  },
  connect(loaded) {
    game = loaded;
    gameCame();
  },
  // The answer for a Bin file while a teacher's set is in use, as files.js gives it: its bytes, or
  // absent. Null while the site's Bin is in use.
  async answer(path) {
    await known;
    if (!setCache) return null;
    try {
      const kept = await setCache.match(keyOf(path));
      return kept ? { bytes: new Uint8Array(await kept.arrayBuffer()) } : { absent: true };
    } catch {
      return { reason: 'Read error', again: true };
    }
  },
  // Takes the files of a folder, a zip or a drop as the set in use, once judged and kept whole; what
  // it found. Throws SetRefused, and the set in use stays.
  async take(items, onProgress = () => {}) {
    if (!globalThis.caches || !navigator.storage?.estimate) throw new SetRefused('noStorage');
    let listed;
    try {
      listed = await items;
    } catch (error) {
      throw error instanceof ZipRefused ? new SetRefused(error.why) : error;
    }
    await gameReady;
    return keep(findSet(listed, binFiles.files, game.limitOf), onProgress);
  },
  // Back to the site's Bin folder: the kept set is let go of.
  async forget() {
    for (const name of await caches.keys()) if (name === kPointerCache || name.startsWith(kSetPrefix)) await caches.delete(name);
    mark(false);
    mayBeInUse = false;
    inUse = null;
    setCache = null;
  },
};

// A chosen folder's files: each with its path below the folder chosen, as the browser gives it.
export function folderItems(files) {
  return [...files].map((file) => ({
    path: file.webkitRelativePath || file.name,
    size: file.size,
    read: async () => new Uint8Array(await file.arrayBuffer()),
  }));
}

export async function zipItems(file) {
  return (await zipEntries(file)).filter((entry) => !entry.name.endsWith('/')).map((entry) => ({
    path: entry.name,
    size: entry.size,
    read: () => unpack(file, entry),
  }));
}

// Dropped folders and files, walked down to their files; one zip dropped alone is read as a zip.
// What was dropped is taken from the drop at once, while the browser still lets the page read it.
export async function droppedItems(dataTransfer) {
  const entries = [...dataTransfer.items].map((item) => item.webkitGetAsEntry?.() ?? null);
  const files = [...dataTransfer.files];
  if (files.length === 1 && /\.zip$/i.test(files[0].name) && !entries[0]?.isDirectory) return zipItems(files[0]);
  if (!entries.some(Boolean)) return folderItems(files);
  const items = [];
  const walk = async (entry) => {
    if (entry.isFile) {
      const file = await new Promise((done, fail) => entry.file(done, fail));
      items.push({ path: entry.fullPath.replace(/^\//, ''), size: file.size, read: async () => new Uint8Array(await file.arrayBuffer()) });
      return;
    }
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise((done, fail) => reader.readEntries(done, fail));
      if (batch.length === 0) break;
      for (const child of batch) await walk(child);
    }
  };
  for (const entry of entries) if (entry) await walk(entry);
  return items;
}

// Judges the files one at a time and keeps those the game can use in a new keeping, which then
// takes the place of the set in use.
async function keep({ names, picks, notUsed }, onProgress) {
  // What a take cut short (the page closed halfway) left behind is let go of first.
  for (const other of await caches.keys()) if (other.startsWith(kSetPrefix) && other !== inUse?.cache) await caches.delete(other);
  // A set never needs more than the game's files at their limits, whatever the browser's quota:
  // each name is taken once, none past its limit, and a zip's file unpacks to its stated size at most.
  const need = [...picks.values()].reduce((sum, { item }) => sum + item.size, 0);
  const { quota = Infinity, usage = 0 } = await navigator.storage.estimate();
  if (usage + need > quota) throw new SetRefused('quota', { need });

  const name = `${kSetPrefix}${Date.now()}`;
  const cache = await caches.open(name);
  const usable = new Set();
  try {
    let done = 0;
    for (const [path, { item, shown }] of picks) {
      onProgress(++done, picks.size);
      let read;
      try {
        read = await item.read();
      } catch (error) {
        if (!(error instanceof EntryRefused)) throw error;
        notUsed.push({ name: shown, why: error.why });
        continue;
      }
      const [said, bytes] = await judge(path, read);
      if (said) {
        notUsed.push({ name: shown, why: said.why, said: said.said });
        continue;
      }
      await cache.put(keyOf(path), new Response(bytes));
      usable.add(path);
    }
  } catch (error) {
    await caches.delete(name);
    if (error instanceof ZipRefused) throw new SetRefused(error.why, { notUsed, entry: error.entry });
    if (error?.name === 'QuotaExceededError') throw new SetRefused('quota', { need });
    throw error;
  }
  const set = { cache: name, pictures: usableOf(names, usable, binFiles.pictures), sounds: usableOf(names, usable, binFiles.sounds), notUsed };
  if (usable.size === 0) {
    await caches.delete(name);
    throw new SetRefused('noneUsable', { notUsed });
  }
  await (await caches.open(kPointerCache)).put(kPointer, new Response(JSON.stringify(set)));
  mark(true);
  mayBeInUse = true;
  for (const other of await caches.keys()) if (other.startsWith(kSetPrefix) && other !== name) await caches.delete(other);
  inUse = set;
  setCache = cache;
  // Kept through the browser's clearing of sites not visited for a while, where it asks.
  navigator.storage.persist?.().catch(() => {});
  return set;
}

// What the game says of the file: null when it takes it, else why not: 'refused', with what the
// game says of it, or 'notShown' (a picture the browser cannot draw, which the game would show
// gray); with the file's bytes, which went to the game to be judged and came back.
async function judge(path, given) {
  const { said, bytes } = await game.judge(path, given);
  if (said) return [{ why: 'refused', said }, bytes];
  if (!path.endsWith('.jpg')) return [null, bytes];
  try {
    (await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }), { resizeWidth: 8, resizeHeight: 8 })).close();
  } catch {
    return [{ why: 'notShown' }, bytes];
  }
  return [null, bytes];
}
