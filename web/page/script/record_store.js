// The children's records in the game's worker: named texts kept in the origin's IndexedDB, loaded
// whole before the game starts so that the game reads and adds to them at once, and written behind,
// each change in its own transaction as soon as it is made, in the order made. Another tab of the
// game hears of each change and makes it in its own copy, and lines are added to the text as
// IndexedDB holds it, so that two tabs open at once keep each other's records. Whether the teacher
// keeps progress on this device is kept there too.
//
// The database "kelmora-records" holds two object stores: "texts", each record's text (a string, its
// lines ending in LF) under the name the game gave it; "settings", "progress" under "keep" when the
// teacher keeps progress on this device. Nothing is made there until something is kept.

const kDatabase = 'kelmora-records';
const kVersion = 1;

function requested(request) {
  return new Promise((done, failed) => {
    request.onsuccess = () => done(request.result);
    request.onerror = () => failed(request.error);
  });
}

// Opens the database; with `make` false only one already made, else null (an open that would make
// it is given up before it does).
function open(indexedDB, make) {
  return new Promise((done, failed) => {
    const request = indexedDB.open(kDatabase, kVersion);
    request.onupgradeneeded = (event) => {
      if (!make && event.oldVersion === 0) {
        request.transaction.abort();
        return;
      }
      request.result.createObjectStore('texts');
      request.result.createObjectStore('settings');
    };
    request.onsuccess = () => done(request.result);
    request.onerror = (event) => {
      event.preventDefault?.();
      if (!make && request.error?.name === 'AbortError') done(null);
      else failed(request.error);
    };
  });
}

// The store. `indexedDB` is the worker's, `channel` the other tabs' (a BroadcastChannel, or none);
// `failed(why)` hears of a write that failed after it was made; `recording()` hears once of the
// first text added.
export function createRecordStore({ indexedDB, channel, failed, recording }) {
  const texts = new Map();
  // A change another tab made: its name, and the lines it added or none for an erase.
  channel?.addEventListener('message', ({ data: { name, add } }) => {
    if (add === undefined) texts.delete(name);
    else texts.set(name, (texts.get(name) ?? '') + add);
  });
  let keptHere = false;
  let database = null;       // once opened
  let opening = null;        // the open under way, which the changes made meanwhile wait for
  let waiting = [];          // the changes made before the database was open, in order
  let told = false;
  let last = Promise.resolve();  // the last write's end

  const fail = (error) => failed(String(error?.message ?? error ?? 'IndexedDB'));

  // One change, [store, key, what]: lines to add ({ add }), a value to put ({ put }) or none (delete),
  // in a transaction of its own, begun now: the browser runs transactions on the same store in the
  // order they were begun.
  function write([store, key, what]) {
    const transaction = database.transaction(store, 'readwrite', { durability: 'strict' });
    const objects = transaction.objectStore(store);
    if (what.add !== undefined) {
      const held = objects.get(key);
      held.onsuccess = () => {
        objects.put((held.result ?? '') + what.add, key);
        transaction.commit?.();
      };
    } else {
      if (what.put !== undefined) objects.put(what.put, key);
      else objects.delete(key);
      transaction.commit?.();
    }
    last = new Promise((done) => {
      transaction.oncomplete = () => done();
      transaction.onabort = transaction.onerror = () => {
        fail(transaction.error);
        done();
      };
    });
  }

  function change(store, key, what) {
    if (database) return write([store, key, what]);
    waiting.push([store, key, what]);
    opening ??= open(indexedDB, true).then((opened) => {
      database = opened;
      for (const one of waiting.splice(0)) write(one);
    }, (error) => {
      opening = null;
      waiting = [];
      fail(error);
    });
  }

  return {
    // Loads what is kept, before the game starts; a browser that keeps nothing for the site (a
    // private window in some) leaves the records empty, and what is added stays for this visit.
    async load() {
      try {
        database = await open(indexedDB, false);
        if (!database) return;
        const reading = database.transaction(['texts', 'settings'], 'readonly');
        const [names, values, keep] = await Promise.all([
          requested(reading.objectStore('texts').getAllKeys()),
          requested(reading.objectStore('texts').getAll()),
          requested(reading.objectStore('settings').get('progress')),
        ]);
        names.forEach((name, at) => texts.set(name, values[at]));
        keptHere = keep === 'keep';
      } catch (error) {
        console.error(error);
        database = null;
      }
    },
    list: () => [...texts.keys()],
    read: (name) => texts.get(name),
    append(name, text) {
      texts.set(name, (texts.get(name) ?? '') + text);
      change('texts', name, { add: text });
      channel?.postMessage({ name, add: text });
      if (!told) {
        told = true;
        recording();
      }
    },
    erase(name) {
      if (!texts.delete(name)) return;
      change('texts', name, {});
      channel?.postMessage({ name });
    },
    keptOnThisDevice: () => keptHere,
    // The teacher's setting, from the next game on.
    keepOnThisDevice(keep) {
      keptHere = keep;
      if (keep || database || opening) change('settings', 'progress', keep ? { put: 'keep' } : {});
    },
    // Ends once every change made so far is written (or has failed).
    async written() {
      await opening;
      await last;
    },
  };
}
