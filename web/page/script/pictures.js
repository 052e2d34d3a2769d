// Pictures by number: the built-in artwork as images, each file the game loads as a canvas at the
// size it asked for, in device pixels, turned as the game read its EXIF orientation.

import { builtinPictures, calls } from './protocol.js';

// The built-in artwork comes drawn at two densities: name.png as the window is laid out, and
// name@2x.png at twice the pixels, taken wherever the window shows at more than one device pixel a
// layout pixel.
const kBuiltinPictures = [['art/background', '.jpg', builtinPictures.background],
  ['art/first', '.jpg', builtinPictures.first]];

// The pictures of the page `document`: `files` has their files (files.js), `placing` the window's
// scale (placing.js), `post` tells the game a picture's file has come (the queue's), and
// `onReady(id)` shows a picture once it is decoded.
export function createPictures({ document, files, placing, post, onReady }) {
  const builtinDensity = () => (placing.deviceScale > 1 ? 2 : 1);

  // A picture is decoded at the size it shows in device pixels: the game asks for its size in the
  // device pixels of the density it started at, and the window is scaled to fit the screen. When the
  // scale or the density changes, the pictures on show are decoded again at their new size, from the
  // file asked for again.
  function shownSize(width, height) {
    const factor = placing.deviceScale / placing.startDensity;
    return [Math.max(1, Math.round(width * factor)), Math.max(1, Math.round(height * factor))];
  }

  // The game goes on as soon as a picture has its number: whether the browser can decode it changes
  // nothing but its pixels, and the controls showing it show it once it is decoded. A picture whose
  // file is still on its way gets its number too; the game checks the file once it has come.
  const pictures = {
    kept: new Map(),  // by number, once decoded
    expected: new Map(),  // by number: { path, width, height } until decoded or dropped
    files: new Map(),  // by number: { path, width, height } of each decoded picture of a file
    next: kBuiltinPictures.length + 1,
    expect(path, width, height) {
      const id = pictures.next++;
      pictures.expected.set(id, { path, width, height });
      return id;
    },
    // The game is told when the file of a picture it holds has come.
    awaitFile(id) {
      const { path } = pictures.expected.get(id);
      files.later(path).catch(() => {}).then(() => post(calls.pictureCame, id));
    },
    // Decodes the picture's file, which has come, and lets go of its bytes. The game read its EXIF
    // orientation (1 to 8) and where the tag's value lies in the file (0 for nowhere), in which byte
    // order (1 for big-endian).
    paint(id, orientation, at, bigEndian) {
      const file = pictures.expected.get(id);
      const turn = { orientation, at, bigEndian: bigEndian !== 0 };
      file.turn = turn;
      const bytes = files.settled(file.path)?.bytes ?? new Uint8Array();
      files.used(file.path);
      pictures.decoded(bytes, ...shownSize(file.width, file.height), turn).then((canvas) => {
        if (!pictures.expected.delete(id)) return;  // dropped meanwhile
        pictures.kept.set(id, canvas);
        pictures.files.set(id, file);
        onReady(id);
      });
    },
    // Decodes the pictures on show again at the window's new scale.
    async rescale() {
      for (const [id, file] of pictures.files) {
        const answer = await files.later(file.path).catch(() => ({}));
        files.used(file.path);
        if (!answer.bytes) continue;
        const canvas = await pictures.decoded(answer.bytes, ...shownSize(file.width, file.height), file.turn);
        if (!pictures.files.has(id)) continue;  // dropped meanwhile
        pictures.kept.set(id, canvas);
        onReady(id);
      }
    },
    // The file decoded into a canvas of its own, width x height as seen, turned as the game read its
    // EXIF block. The browser turns pictures by their tag whatever it is asked, so it is handed the
    // file with 1 written there, and the picture is turned here.
    async decoded(bytes, width, height, turn) {
      // A file cut short gets its end marker, so the browser decodes what there is, as the desktop does.
      const ended = bytes.length >= 2 && bytes[bytes.length - 2] === 0xff && bytes[bytes.length - 1] === 0xd9;
      const asStored = turn.at > 0 ? uprightTag(bytes, turn) : bytes;
      const parts = ended ? [asStored] : [asStored, new Uint8Array([0xff, 0xd9])];
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      // Stored on its side, the picture is scaled to its turned size before it is stood up.
      const sideways = turn.orientation >= 5;
      try {
        const bitmap = await createImageBitmap(new Blob(parts, { type: 'image/jpeg' }),
          { resizeWidth: sideways ? height : width, resizeHeight: sideways ? width : height, resizeQuality: 'high' });
        if (turn.orientation === 1) {
          // Handed over as decoded, without a drawing context on the page's thread.
          canvas.getContext('bitmaprenderer').transferFromImageBitmap(bitmap);
        } else {
          // A turn or a mirror moves whole pixels: nothing is blended.
          const context = canvas.getContext('2d');
          context.imageSmoothingEnabled = false;
          context.setTransform(...seenFromStored(turn.orientation, bitmap.width, bitmap.height));
          context.drawImage(bitmap, 0, 0);
          bitmap.close();
        }
      } catch (error) {
        // What the browser cannot decode stays empty, and the style shows it gray, as on the desktop.
      }
      return canvas;
    },
    // A picture the game no longer holds, or one whose file came absent or refused: the controls
    // that showed it keep what they showed before.
    drop(id) {
      pictures.kept.delete(id);
      pictures.expected.delete(id);
      pictures.files.delete(id);
    },
    isExpected(id) {
      return pictures.expected.has(id);
    },
    // The built-in artwork at the window's density, which the game may show before the browser has
    // decoded it; asked again when the window moves to the other density. At the start, the pictures
    // of the start-up look, which the browser chose by the same rule, are taken as they stand: the
    // sky is not fetched, decoded and painted a second time.
    builtinShown: 0,
    async builtin() {
      const density = builtinDensity();
      if (density === pictures.builtinShown) return;
      const starting = pictures.builtinShown === 0;
      pictures.builtinShown = density;
      const suffix = density === 1 ? '' : `@${density}x`;
      const drawn = starting ? [...document.querySelectorAll('#client img')] : [];
      await Promise.all(kBuiltinPictures.map(async ([name, type, id]) => {
        const image = drawn.find((img) => img.getAttribute('src') === `${name}${type}`) ??
          Object.assign(new Image(), { alt: '', src: `${name}${suffix}${type}` });
        await image.decode();
        if (pictures.builtinShown !== density) return;  // the window changed density meanwhile
        pictures.kept.set(id, image);
        onReady(id);
      }));
    },
    // The window's scale or density changed: the pictures on show are decoded again, one pass at a
    // time (a change during a pass brings one more), and the built-in ones taken at the new density.
    onScale() {
      rescaling = rescaling.then(() => pictures.rescale());
      pictures.builtin().catch(() => {});
    },
  };
  let rescaling = Promise.resolve();

  return pictures;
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
