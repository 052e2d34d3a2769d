// The page's zip reader alone, in Node: it reads the zips that zip tools write, ZIP64 ones
// included, file for file, and refuses those whose files share bytes or lie outside the zip, and a
// file that unpacks to more than it says: node --test tests/web/zip_reader.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

import { EntryRefused, ZipRefused, unpack, zipEntries } from '../../../web/page/script/zip.js';
import { zipOf } from '../zip_writer.mjs';

// A set's files as a teacher's folder holds them: a photo that does not pack, a sound that packs
// and takes many of the reader's slices and steps of room, an empty file, a text.
const kFiles = {
  'Bin/Image/0.jpg': randomBytes(50_000),
  'Bin/Melody/0.wav': Buffer.from(Array.from({ length: 300_000 }, (_, n) => (n * n) % 251)),
  'Bin/Melody/1.wav': Buffer.alloc(0),
  'Bin/read me.txt': Buffer.from('Картинки и мелодии класса 2Б\n'),
};

const work = mkdtempSync(path.join(os.tmpdir(), 'kelmora-zip-reader-'));
after(() => rmSync(work, { recursive: true, force: true }));
for (const [name, data] of Object.entries(kFiles)) {
  mkdirSync(path.dirname(path.join(work, 'set', name)), { recursive: true });
  writeFileSync(path.join(work, 'set', name), data);
}

// The set zipped by Info-ZIP's zip with these options.
function infoZip(...options) {
  const file = path.join(work, `zip${options.join('')}.zip`);
  rmSync(file, { force: true });
  execFileSync('zip', ['-q', '-r', ...options, file, 'Bin'], { cwd: path.join(work, 'set') });
  return readFileSync(file);
}

// The set zipped by Python's zipfile; `how` is the code that writes each file as `name`, `data`.
function pythonZip(how, { unseekable = false } = {}) {
  const file = path.join(work, 'python.zip');
  execFileSync('python3', ['-c', `
import io, sys, zipfile
folder, out = sys.argv[1], sys.argv[2]
names = sys.argv[3:]
class Unseekable(io.RawIOBase):
    def __init__(self, raw): self.raw = raw
    def writable(self): return True
    def write(self, b): return self.raw.write(b)
raw = open(out, 'wb')
with zipfile.ZipFile(Unseekable(raw) if ${unseekable ? 'True' : 'False'} else raw, 'w', zipfile.ZIP_DEFLATED) as z:
    for name in names:
        data = open(folder + '/' + name, 'rb').read()
        ${how}
raw.close()
`, path.join(work, 'set'), file, ...Object.keys(kFiles)]);
  return readFileSync(file);
}

const blobOf = (bytes) => new Blob([bytes]);

async function refusal(promise) {
  try {
    await promise;
  } catch (error) {
    if (error instanceof ZipRefused || error instanceof EntryRefused) return { [error.constructor.name]: error.why, entry: error.entry };
    throw error;
  }
  return null;
}

describe('the zip reader', () => {
  test('reads the zips that zip tools write, file for file', async () => {
    const zips = [
      { what: 'zip', zip: infoZip() },
      // Sizes of 0xffffffff in the directory and the end record; the true ones in ZIP64 fields.
      { what: 'zip -fz', zip: infoZip('-fz') },
      { what: 'Python\'s zipfile', zip: pythonZip('z.writestr(name, data)') },
      { what: 'Python\'s zipfile, ZIP64 forced', zip: pythonZip('with z.open(name, "w", force_zip64=True) as f: f.write(data)') },
      // Writing to what it cannot seek back in, it puts each file's sizes after its bytes.
      { what: 'Python\'s zipfile, streamed', zip: pythonZip('z.writestr(name, data)', { unseekable: true }) },
      {
        what: 'every size and place in ZIP64 fields, by hand',
        zip: zipOf(Object.entries(kFiles).map(([name, data]) => ({ name, data })), { zip64: true }),
      },
    ];
    for (const { what, zip } of zips) {
      const blob = blobOf(zip);
      const files = (await zipEntries(blob)).filter((entry) => !entry.name.endsWith('/'));
      assert.deepEqual(files.map((entry) => [entry.name, entry.size]).sort(),
        Object.entries(kFiles).map(([name, data]) => [name, data.length]).sort(), what);
      for (const entry of files) assert.deepEqual(Buffer.from(await unpack(blob, entry)), kFiles[entry.name], `${what}: ${entry.name}`);
    }
  });

  test('a zip whose files share bytes or lie outside it is damaged, whole', async () => {
    const sound = { name: 'Bin/Melody/0.wav', data: kFiles['Bin/Melody/0.wav'] };
    const two = [sound, { name: 'Bin/Melody/2.wav', data: 'a second sound' }];
    const plainEnd = (zip) => zip.length - 22;
    const rows = [
      { what: 'no directory at its end', zip: Buffer.from('PK, but not a zip\n'), why: 'notZip' },
      {
        what: 'its directory said to start past its end',
        zip: ((zip) => { zip.writeUInt32LE(zip.length, plainEnd(zip) + 16); return zip; })(zipOf(two)),
      },
      // Each would unpack whole on its own, to the same sound.
      {
        what: 'every file pointing at the one sound',
        zip: zipOf([sound, ...Array.from({ length: 28 }, (_, n) => ({ ...sound, name: `Bin/Melody/${n + 1}.wav`, pointsAt: sound.name }))]),
      },
      {
        what: 'a file whose bytes run on into the next one',
        zip: zipOf([{ ...sound, statedPackedSize: zipOf([sound]).length }, two[1]]),
      },
      { what: 'a file whose bytes run on into the directory', zip: zipOf([two[0], { ...two[1], statedPackedSize: 1000 }]) },
      { what: 'a file past the end', zip: zipOf([two[0], { ...two[1], statedOffset: 1e6 }]) },
      {
        what: 'a ZIP64 end record not where its locator says',
        zip: ((zip) => { zip.writeBigUInt64LE(5n, plainEnd(zip) - 20 + 8); return zip; })(zipOf(two, { zip64: true })),
      },
      {
        what: 'a ZIP64 directory said to start past its end',
        zip: ((zip) => { zip.writeBigUInt64LE(BigInt(2 ** 40), plainEnd(zip) - 20 - 56 + 48); return zip; })(zipOf(two, { zip64: true })),
      },
    ];
    for (const { what, zip, why = 'damaged' } of rows) {
      assert.deepEqual(await refusal(zipEntries(blobOf(zip))), { ZipRefused: why, entry: '' }, what);
    }
  });

  test('a file that cannot be used is refused alone; one that unpacks to more than it says refuses the zip', async () => {
    const data = kFiles['Bin/Melody/0.wav'];
    const zeros = Buffer.alloc(16 << 20);
    const rows = [
      { what: 'its check sum wrong', file: { data, statedCrc: 1234 }, why: { EntryRefused: 'damaged' } },
      { what: 'it holds less than it says', file: { data, statedSize: data.length + 1 }, why: { EntryRefused: 'damaged' } },
      { what: 'stored, its sizes differ', file: { data, store: true, statedSize: 10 }, why: { EntryRefused: 'damaged' } },
      { what: 'its packed bytes cut short', file: { data, statedPackedSize: 1000 }, why: { EntryRefused: 'damaged' } },
      { what: 'a password', file: { data, locked: true }, why: { EntryRefused: 'locked' } },
      { what: 'bzip2', file: { data, statedMethod: 12 }, why: { EntryRefused: 'packing' } },
      { what: '16 MiB that say 10 kB', file: { data: zeros, statedSize: 10_000 }, why: { ZipRefused: 'bomb', entry: 'Bin/Melody/5.wav' } },
      {
        what: 'a ZIP64 one, 16 MiB that say 10 kB',
        file: { data: zeros, statedSize: 10_000 },
        zip64: true,
        why: { ZipRefused: 'bomb', entry: 'Bin/Melody/5.wav' },
      },
    ];
    for (const { what, file, zip64 = false, why } of rows) {
      const blob = blobOf(zipOf([{ name: 'Bin/Melody/5.wav', ...file }], { zip64 }));
      const [entry] = await zipEntries(blob);
      assert.deepEqual(await refusal(unpack(blob, entry)), { entry: undefined, ...why }, what);
    }
  });
});
