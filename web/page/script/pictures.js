// Pictures by number: the built-in artwork as images, each file the game loads as a canvas at the
// size it asked for, in device pixels.

import { files } from './files.js';

const kBuiltinPictures = [['art/background.png', 1], ['art/first.jpg', 2]];

// The game goes on as soon as a picture has its number: whether the browser can decode it changes
// nothing but its pixels, and the controls showing it show it once it is decoded.
export const pictures = {
  kept: new Map(),
  decoding: new Set(),
  next: 3,
  // Called with a picture's number once it can be shown.
  onReady: () => {},
  decode(path, width, height) {
    const id = pictures.next++;
    pictures.decoding.add(id);
    pictures.decoded(path, width, height).then((canvas) => {
      if (!pictures.decoding.delete(id)) return;  // dropped meanwhile
      pictures.kept.set(id, canvas);
      pictures.onReady(id);
    });
    return id;
  },
  // The file decoded into a canvas of its own.
  async decoded(path, width, height) {
    const bytes = (await files.get(path)).bytes ?? new Uint8Array();
    // A file cut short gets its end marker, so the browser decodes what there is, as the desktop does.
    const ended = bytes.length >= 2 && bytes[bytes.length - 2] === 0xff && bytes[bytes.length - 1] === 0xd9;
    const parts = ended ? [bytes] : [bytes, new Uint8Array([0xff, 0xd9])];
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    try {
      const bitmap = await createImageBitmap(new Blob(parts, { type: 'image/jpeg' }),
        { resizeWidth: width, resizeHeight: height, resizeQuality: 'high' });
      // Handed over as decoded, without a drawing context on the page's thread.
      canvas.getContext('bitmaprenderer').transferFromImageBitmap(bitmap);
    } catch (error) {
      // What the browser cannot decode stays empty, and the style shows it gray, as on the desktop.
    }
    return canvas;
  },
  drop(id) {
    pictures.kept.delete(id);
    pictures.decoding.delete(id);
  },
  // The built-in artwork, which the game may show before the browser has decoded it.
  async builtin() {
    await Promise.all(kBuiltinPictures.map(async ([url, id]) => {
      const image = new Image();
      image.alt = '';
      image.src = url;
      await image.decode();
      pictures.kept.set(id, image);
      pictures.onReady(id);
    }));
  },
};
