// Fuzzes the page's zip reader in Node: zips, honest and lying, plain and ZIP64, mutated at random
// from a seed, each listed and every file unpacked. It fails on an error other than the reader's
// own refusals, on a zip taken whose files lie outside it or share bytes, on a file unpacked to
// other than its size, on an input that does not finish, and on memory past its limit.
//
//   node fuzz/zip_fuzz.mjs SECONDS FOLDER [SEED]     (FOLDER: where a failing input is written)
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { zipOf } from '../tests/web/zip_writer.mjs';
import { EntryRefused, ZipRefused, unpack, zipEntries } from '../web/page/script/zip.js';

// The most memory the run may hold: the seeds' largest file unpacks to 16 MiB, and no input may
// make the reader hold much more than that, whatever it claims.
const kMemoryLimit = 256 << 20;
// An input the reader has not finished with in this time hangs.
const kInputTimeoutMs = 20_000;

// The PRNG of the run: the same seed makes the same inputs.
function random(seed) {
  let state = seed >>> 0;
  return (below) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 2 ** 32) * below);
  };
}

// Zips as the page meets them: several files stored and deflated, a folder, ZIP64 ones, a file
// that unpacks to far more than it says, and, where Info-ZIP is installed, its own zips.
function seeds() {
  const files = [
    { name: 'Bin/', data: '', store: true },
    { name: 'Bin/Image/0.jpg', data: Buffer.from(Array.from({ length: 3000 }, (_, n) => (n * 7919) % 256)), store: true },
    { name: 'Bin/Melody/0.wav', data: Buffer.from(Array.from({ length: 100_000 }, (_, n) => (n * n) % 251)) },
    { name: 'Bin/Melody/1.wav', data: 'a short sound' },
  ];
  const bomb = [{ name: 'Bin/Melody/2.wav', data: Buffer.alloc(16 << 20), statedSize: 10_000 }, files[3]];
  const made = [zipOf(files), zipOf(files, { zip64: true }), zipOf(bomb), zipOf(bomb, { zip64: true })];
  const work = mkdtempSync(path.join(os.tmpdir(), 'kelmora-zip-fuzz-'));
  try {
    for (const { name, data } of files) {
      if (name.endsWith('/')) continue;
      mkdirSync(path.dirname(path.join(work, name)), { recursive: true });
      writeFileSync(path.join(work, name), data);
    }
    for (const options of [[], ['-fz']]) {
      execFileSync('zip', ['-q', '-r', ...options, 'set.zip', 'Bin'], { cwd: work });
      made.push(readFileSync(path.join(work, 'set.zip')));
      rmSync(path.join(work, 'set.zip'));
    }
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;  // no Info-ZIP here
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  return made;
}

const kSignatures = [0x04034b50, 0x02014b50, 0x06054b50, 0x06064b50, 0x07064b50];

// One mutation of `zip`: bytes changed, values that readers trip over written into its fields near
// a record's signature or anywhere, a piece cut out, doubled or cut off, another seed's tail added.
function mutated(zip, pick, others) {
  let bytes = Buffer.from(zip);
  const records = [];
  for (let at = 0; at + 4 <= bytes.length; ++at) if (kSignatures.includes(bytes.readUInt32LE(at))) records.push(at);
  const place = (width) => {
    const near = records.length && pick(2) ? records[pick(records.length)] + pick(64) : pick(bytes.length);
    return Math.min(Math.max(0, bytes.length - width), near);
  };
  const values = [0, 1, 0x7f, 0x80, 0xff, 0xffff, 0xffffffff, bytes.length, Math.max(0, bytes.length - 22), pick(2 ** 32)];
  for (let n = 1 + pick(4); n > 0; --n) {
    if (bytes.length < 8) break;
    switch (pick(7)) {
      case 0: bytes[place(1)] ^= 1 << pick(8); break;
      case 1: bytes[place(1)] = pick(256); break;
      case 2: bytes.writeUInt16LE(values[pick(values.length)] & 0xffff, place(2)); break;
      case 3: bytes.writeUInt32LE(values[pick(values.length)] >>> 0, place(4)); break;
      case 4: bytes.writeBigUInt64LE(BigInt(values[pick(values.length)]) * BigInt(1 + pick(2) * 2 ** 20), place(8)); break;
      case 5: {
        const from = pick(bytes.length);
        const to = from + pick(Math.min(256, bytes.length - from));
        bytes = pick(2) ? Buffer.concat([bytes.subarray(0, from), bytes.subarray(to)])
          : Buffer.concat([bytes.subarray(0, to), bytes.subarray(from, to), bytes.subarray(to)]);
        break;
      }
      default: {
        const other = others[pick(others.length)];
        const kept = bytes.subarray(0, pick(bytes.length));
        bytes = pick(2) ? kept : Buffer.concat([kept, other.subarray(pick(other.length))]);
      }
    }
  }
  return bytes;
}

// What the reader makes of one input; throws what it should never do.
async function read(bytes) {
  const blob = new Blob([bytes]);
  let entries;
  try {
    entries = await zipEntries(blob);
  } catch (error) {
    if (error instanceof ZipRefused) return;
    throw error;
  }
  let free = 0;
  for (const entry of [...entries].sort((a, b) => a.offset - b.offset)) {
    if (entry.offset < free || entry.dataStart + entry.packedSize > blob.size) throw new Error(`${entry.name} taken out of place`);
    free = entry.dataStart + entry.packedSize;
  }
  for (const entry of entries) {
    try {
      const unpacked = await unpack(blob, entry);
      if (unpacked.length !== entry.size) throw new Error(`${entry.name} unpacked to ${unpacked.length} bytes, not ${entry.size}`);
    } catch (error) {
      if (error instanceof ZipRefused) return;
      if (!(error instanceof EntryRefused)) throw error;
    }
  }
}

async function main() {
  const [secondsText, folder, seedText] = process.argv.slice(2);
  const seconds = Number(secondsText);
  if (!(seconds > 0) || !folder) {
    console.error('usage: node fuzz/zip_fuzz.mjs SECONDS FOLDER [SEED]');
    process.exit(2);
  }
  const seed = seedText === undefined ? Date.now() % 2 ** 31 : Number(seedText);
  const pick = random(seed);
  const corpus = seeds();
  let peak = 0;
  const sample = () => { peak = Math.max(peak, process.memoryUsage.rss()); };
  const sampler = setInterval(sample, 5);
  const until = Date.now() + seconds * 1000;
  let executions = 0;
  let failure = null;
  let input = null;
  while (Date.now() < until && !failure) {
    input = executions < corpus.length ? corpus[executions] : mutated(corpus[pick(corpus.length)], pick, corpus);
    ++executions;
    let timer;
    try {
      const hung = new Promise((_, fail) => {
        timer = setTimeout(() => fail(new Error('the input did not finish')), kInputTimeoutMs);
      });
      await Promise.race([read(input), hung]);
    } catch (error) {
      failure = error;
    } finally {
      clearTimeout(timer);
    }
    sample();
    if (!failure && peak > kMemoryLimit) failure = new Error(`the reader held ${(peak / 2 ** 20).toFixed(0)} MiB`);
  }
  clearInterval(sampler);
  console.log(`seed ${seed}: ${executions} inputs, peak memory ${(peak / 2 ** 20).toFixed(0)} MiB`);
  if (failure) {
    mkdirSync(folder, { recursive: true });
    const file = path.join(folder, `zip-failure-seed-${seed}-input-${executions}.zip`);
    writeFileSync(file, input);
    console.error(`input ${executions} failed, written to ${file}:`, failure);
    process.exit(1);
  }
}

await main();
