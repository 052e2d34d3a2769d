// Pictures in the game's worker: each file the game loads decoded at the size it shows in device
// pixels, turned as the game read its EXIF orientation, and handed to the page to show.

import { builtinPictures, calls } from './protocol.js';

// The pictures: `files` has their files (files.js), `post` tells the game a picture's file has come
// (the queue's), `show(id, bitmap, width, height)` hands the page a picture decoded (bitmap null
// where the browser cannot decode it), `drop(id)` tells it one the game no longer holds.
export function createPictureDecoder({ files, post, show, drop }) {
  // The density the game was started at, and the window's device pixels per layout pixel now, as
  // the page says.
  const scale = { start: 1, now: 1 };
  // A picture is decoded at the size it shows in device pixels: the game asks for its size in the
  // device pixels of the density it started at, and the window is scaled to fit the screen. When
  // the scale or the density changes, the pictures on show are decoded again at their new size,
  // from the file asked for again.
  function shownSize(width, height) {
    const factor = scale.now / scale.start;
    return [Math.max(1, Math.round(width * factor)), Math.max(1, Math.round(height * factor))];
  }

  const expected = new Map();  // by number: { path, width, height } until decoded or dropped
  const decodedFiles = new Map();  // by number: { path, width, height, turn } of each picture on show
  let next = Object.keys(builtinPictures).length + 1;
  let rescaling = Promise.resolve();

  // Decodes the pictures on show again at the window's new scale.
  async function rescale() {
    for (const [id, file] of decodedFiles) {
      const answer = await files.later(file.path).catch(() => ({}));
      files.used(file.path);
      if (!answer.bytes) continue;
      const bitmap = await decoded(answer.bytes, ...shownSize(file.width, file.height), file.turn);
      if (!decodedFiles.has(id)) continue;  // dropped meanwhile
      show(id, ...bitmap);
    }
  }

  // The game goes on as soon as a picture has its number: whether the browser can decode it
  // changes nothing but its pixels, and the controls showing it show it once it is decoded. A
  // picture whose file is still on its way gets its number too; the game checks the file once it
  // has come.
  return {
    // The page's density at the start and the window's scale, and each new scale.
    placed(start, now) {
      scale.start = start;
      scale.now = now;
    },
    rescaled(now) {
      scale.now = now;
      // One pass at a time; a change during a pass brings one more.
      rescaling = rescaling.then(rescale);
    },
    expect(path, width, height) {
      const id = next++;
      expected.set(id, { path, width, height });
      return id;
    },
    // The game is told when the file of a picture it holds has come.
    awaitFile(id) {
      const { path } = expected.get(id);
      files.later(path).catch(() => {}).then(() => post(calls.pictureCame, id));
    },
    // Decodes the picture's file, which has come, and lets go of its bytes. The game read its EXIF
    // orientation (1 to 8) and where the tag's value lies in the file (0 for nowhere), in which
    // byte order (1 for big-endian).
    paint(id, orientation, at, bigEndian) {
      const file = expected.get(id);
      file.turn = { orientation, at, bigEndian: bigEndian !== 0 };
      const bytes = files.settled(file.path)?.bytes ?? new Uint8Array();
      files.used(file.path);
      decoded(bytes, ...shownSize(file.width, file.height), file.turn).then((bitmap) => {
        if (!expected.delete(id)) return;  // dropped meanwhile
        decodedFiles.set(id, file);
        show(id, ...bitmap);
      });
    },
    // A picture the game no longer holds, or one whose file came absent or refused: the controls
    // that showed it keep what they showed before.
    drop(id) {
      expected.delete(id);
      decodedFiles.delete(id);
      drop(id);
    },
    isExpected(id) {
      return expected.has(id);
    },
  };
}

// The file decoded: [bitmap, width, height], width x height as seen, the bitmap null where the
// browser cannot decode it. The game read the file's EXIF block; the browser turns pictures by
// their tag whatever it is asked, so it is handed the file with 1 written there, and the picture is
// turned here.
async function decoded(bytes, width, height, turn) {
  // A file cut short gets its end marker, so the browser decodes what there is, as the desktop does.
  const ended = bytes.length >= 2 && bytes[bytes.length - 2] === 0xff && bytes[bytes.length - 1] === 0xd9;
  const asStored = turn.at > 0 ? uprightTag(bytes, turn) : bytes;
  const parts = ended ? [asStored] : [asStored, new Uint8Array([0xff, 0xd9])];
  // Stored on its side, the picture is scaled to its turned size before it is stood up.
  const sideways = turn.orientation >= 5;
  try {
    const bitmap = await createImageBitmap(new Blob(parts, { type: 'image/jpeg' }),
      { resizeWidth: sideways ? height : width, resizeHeight: sideways ? width : height, resizeQuality: 'high' });
    if (turn.orientation === 1) return [bitmap, width, height];
    // A turn or a mirror moves whole pixels: nothing is blended.
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.setTransform(...seenFromStored(turn.orientation, bitmap.width, bitmap.height));
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return [canvas.transferToImageBitmap(), width, height];
  } catch (error) {
    // What the browser cannot decode stays empty, and the page shows it gray, as on the desktop.
    return [null, width, height];
  }
}


// A copy of the file whose orientation value says 1, in the byte order of its block.
function uprightTag(bytes, { at, bigEndian }) {
  const copy = bytes.slice();
  copy[at] = bigEndian ? 0 : 1;
  copy[at + 1] = bigEndian ? 1 : 0;
  return copy;
}

// The canvas transform that draws a stored picture of width x height as seen in each EXIF
// orientation: mirrored across, turned half round, mirrored upside down, mirrored along the
// diagonal, turned a quarter right, mirrored along the other diagonal, turned a quarter left.
function seenFromStored(orientation, width, height) {
  return {
    2: [-1, 0, 0, 1, width, 0],
    3: [-1, 0, 0, -1, width, height],
    4: [1, 0, 0, -1, 0, height],
    5: [0, 1, 1, 0, 0, 0],
    6: [0, 1, -1, 0, height, 0],
    7: [0, -1, -1, 0, height, width],
    8: [0, -1, 1, 0, 0, width],
  }[orientation] ?? [1, 0, 0, 1, 0, 0];
}
