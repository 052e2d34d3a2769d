// A teacher's own pictures, melodies and course: a folder or a zip, its files found under the game's
// names whatever their letter case, judged as the game judges them, and kept in the origin's Cache
// Storage, where the game's worker reads them in place of the site's Bin folder, this visit, the next
// ones and offline. A new set takes the place of the one in use only once it is whole; until then
// nothing changes. The set lives in the game's worker; the page hands it what a teacher chose.

import { SetRefused, findSet, usableOf } from './teacher_found.js';
import { EntryRefused, ZipRefused, unpack, zipEntries } from './zip.js';

// The set of the site whose folder is at `site` (a URL), kept in `caches` (the origin's Cache
// Storage): `binFiles` names the game's files, `storage` is the browser's StorageManager, and
// `canShow(bytes)` says whether the browser can draw a JPEG picture. The game's side comes once it
// has loaded (`connect`).
export function createTeacherSet({ caches, site, binFiles, storage, canShow }) {
  // The name of the kept set in use, under one fixed key; the set's files, each in a keeping of its
  // own per set, under its name as the game writes it, below kelmora-teacher/.
  const pointerCache = `kelmora-teacher ${site.pathname}`;
  const setPrefix = `${pointerCache} `;
  const pointerKey = new URL('kelmora-teacher/in-use', site).href;
  const keyOf = (path) => new URL(`kelmora-teacher/${path}`, site).href;

  // The game's side: the largest file it takes under a name, `limitOf(path)`, and what it says of
  // a file, `judge(path, bytes)`: empty when it takes it, else its message.
  let game = null;
  let gameCame;
  const gameReady = new Promise((came) => { gameCame = came; });

  // The set in use: { cache, pictures: [usable, of], sounds: [usable, of], course, notUsed }, or
  // null for the site's; once `known`.
  let inUse = null;
  let setCache = null;
  let looked = false;
  const known = (async () => {
    try {
      if (!caches || !(await caches.has(pointerCache))) return;
      const pointer = await (await caches.open(pointerCache)).match(pointerKey);
      if (!pointer) return;
      const set = await pointer.json();
      if (!(await caches.has(set.cache))) return;
      setCache = await caches.open(set.cache);
      inUse = set;
    } catch (error) {
      console.error(error);  // the site's Bin, then
    } finally {
      looked = true;
    }
  })();

  // What the game says of the file: null when it takes it, else why not: 'refused', with what the
  // game says of it, or 'notShown' (a picture the browser cannot draw, which the game would show
  // gray). The course is read by the game when it starts, which says then what is wrong with it.
  async function judge(path, bytes) {
    if (path === binFiles.course) return null;
    const said = game.judge(path, bytes);
    if (said) return { why: 'refused', said };
    if (path.endsWith('.jpg') && !(await canShow(bytes))) return { why: 'notShown' };
    return null;
  }

  // Judges the files one at a time and keeps those the game can use in a new keeping, which then
  // takes the place of the set in use.
  async function keep({ names, picks, notUsed }, onProgress) {
    // What a take cut short (the page closed halfway) left behind is let go of first.
    for (const other of await caches.keys()) if (other.startsWith(setPrefix) && other !== inUse?.cache) await caches.delete(other);
    // A set never needs more than the game's files at their limits, whatever the browser's quota:
    // each name is taken once, none past its limit, and a zip's file unpacks to its stated size at most.
    const need = [...picks.values()].reduce((sum, { item }) => sum + item.size, 0);
    const { quota = Infinity, usage = 0 } = await storage.estimate();
    if (usage + need > quota) throw new SetRefused('quota', { need });

    const name = `${setPrefix}${Date.now()}`;
    const cache = await caches.open(name);
    const usable = new Set();
    try {
      let done = 0;
      for (const [path, { item, shown }] of picks) {
        onProgress(++done, picks.size);
        let bytes;
        try {
          bytes = await item.read();
        } catch (error) {
          if (!(error instanceof EntryRefused)) throw error;
          notUsed.push({ name: shown, why: error.why });
          continue;
        }
        const refused = await judge(path, bytes);
        if (refused) {
          notUsed.push({ name: shown, ...refused });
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
    const set = { cache: name, pictures: usableOf(names, usable, binFiles.pictures),
      sounds: usableOf(names, usable, binFiles.sounds),
      course: usable.has(binFiles.course), notUsed };
    if (set.pictures[0] + set.sounds[0] === 0) {
      await caches.delete(name);
      throw new SetRefused('noneUsable', { notUsed });
    }
    await (await caches.open(pointerCache)).put(pointerKey, new Response(JSON.stringify(set)));
    for (const other of await caches.keys()) if (other.startsWith(setPrefix) && other !== name) await caches.delete(other);
    inUse = set;
    setCache = cache;
    return set;
  }

  const teacherSet = {
    known,
    // The set in use, or null for the site's Bin folder; false in `mayBeInUse` when none is in use
    // for sure.
    get inUse() {
      return inUse;
    },
    get mayBeInUse() {
      return !looked || inUse !== null;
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
    // The course of the set in use, as its text: empty with none.
    async course() {
      const answer = await teacherSet.answer(binFiles.course);
      return answer?.bytes ? new TextDecoder().decode(answer.bytes) : '';
    },
    // Takes what a teacher chose (chosenItems'), once judged and kept whole, as the set in use; what
    // it found. Throws SetRefused, and the set in use stays.
    async take(chosen, onProgress = () => {}) {
      if (!caches || !storage?.estimate) throw new SetRefused('noStorage');
      let listed;
      try {
        listed = await chosenItems(chosen);
      } catch (error) {
        throw error instanceof ZipRefused ? new SetRefused(error.why) : error;
      }
      await gameReady;
      return keep(findSet(listed, binFiles.files, game.limitOf, binFiles.course), onProgress);
    },
    // Back to the site's Bin folder: the kept set is let go of.
    async forget() {
      for (const name of await caches.keys()) if (name === pointerCache || name.startsWith(setPrefix)) await caches.delete(name);
      inUse = null;
      setCache = null;
    },
  };
  return teacherSet;
}

// What a teacher chose, as the page hands it over: { zip } (a File), or { files } ({ path, file }
// each, the path below what was chosen); each file as { path, size, read() }.
async function chosenItems({ zip, files }) {
  if (zip) {
    return (await zipEntries(zip)).filter((entry) => !entry.name.endsWith('/')).map((entry) => ({
      path: entry.name,
      size: entry.size,
      read: () => unpack(zip, entry),
    }));
  }
  return files.map(({ path, file }) => ({ path, size: file.size, read: async () => new Uint8Array(await file.arrayBuffer()) }));
}
