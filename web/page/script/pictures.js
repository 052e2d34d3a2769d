// The pictures the page shows, by number: the built-in artwork as images, and each file the game
// loads as a canvas, decoded by the game's worker at the size it shows in device pixels.

import { builtinPictures } from './protocol.js';

// The built-in artwork comes drawn at two densities: name.png as the window is laid out, and
// name@2x.png at twice the pixels, taken wherever the window shows at more than one device pixel a
// layout pixel.
const kBuiltinPictures = [['art/background', '.jpg', builtinPictures.background],
  ['art/first', '.jpg', builtinPictures.first]];

// The pictures of the page `document`: `placing` has the window's scale (placing.js), and
// `onReady(id)` shows a picture once it can be shown.
export function createPictures({ document, placing, onReady }) {
  const builtinDensity = () => (placing.deviceScale > 1 ? 2 : 1);
  let builtinShown = 0;
  const pictures = {
    kept: new Map(),  // by number, once decoded
    // A picture the worker decoded, width x height device pixels, or none where the browser could
    // not: an empty canvas, which the style shows gray, as on the desktop.
    show(id, bitmap, width, height) {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      // Handed over as decoded, without a drawing context on the page's thread.
      if (bitmap) canvas.getContext('bitmaprenderer').transferFromImageBitmap(bitmap);
      pictures.kept.set(id, canvas);
      onReady(id);
    },
    // A picture the game no longer holds: the controls that showed it keep what they showed.
    drop(id) {
      pictures.kept.delete(id);
    },
    // The built-in artwork at the window's density, which the game may show before the browser
    // has decoded it; asked again when the window moves to the other density. At the start, the
    // pictures of the start-up look, which the browser chose by the same rule, are taken as they
    // stand: the sky is not fetched, decoded and painted a second time.
    async builtin() {
      const density = builtinDensity();
      if (density === builtinShown) return;
      const starting = builtinShown === 0;
      builtinShown = density;
      const suffix = density === 1 ? '' : `@${density}x`;
      const drawn = starting ? [...document.querySelectorAll('#client img')] : [];
      await Promise.all(kBuiltinPictures.map(async ([name, type, id]) => {
        const image = drawn.find((img) => img.getAttribute('src') === `${name}${type}`) ??
          Object.assign(document.createElement('img'), { alt: '', src: `${name}${suffix}${type}` });
        await image.decode();
        if (builtinShown !== density) return;  // the window changed density meanwhile
        pictures.kept.set(id, image);
        onReady(id);
      }));
    },
  };
  return pictures;
}
