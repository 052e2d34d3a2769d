// Writes a Brotli (.br) and a gzip (.gz) copy beside each text file of the site, for hosts that
// send such a copy to a browser that takes it instead of compressing the file at every request.
//
//   node tools/precompress.mjs SITE_FOLDER
//
// A copy that would not be smaller than its file is not written. Both are made at their strongest
// setting and without a time stamp, so that the same site gives the same bytes.
import { readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Text, and the wasm, which shrinks by more than half; pictures, sounds and fonts are compressed
// already.
const kText = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.svg', '.txt', '.wasm']);
const kCopies = {
  '.br': (bytes) => brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }),
  '.gz': (bytes) => gzipSync(bytes, { level: constants.Z_BEST_COMPRESSION }),
};

async function precompress(site) {
  for (const name of (await readdir(site, { recursive: true })).sort()) {
    const file = path.join(site, name);
    if (!kText.has(path.extname(name).toLowerCase()) || !(await stat(file)).isFile()) continue;
    const bytes = await readFile(file);
    for (const [suffix, compress] of Object.entries(kCopies)) {
      const packed = compress(bytes);
      if (packed.length < bytes.length) await writeFile(file + suffix, packed);
      else await rm(file + suffix, { force: true });
    }
  }
}

const [site] = process.argv.slice(2);
if (!site || !(await stat(site).catch(() => null))?.isDirectory()) {
  console.error('usage: node tools/precompress.mjs SITE_FOLDER');
  process.exit(2);
}
await precompress(site);
