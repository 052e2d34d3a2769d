// Reads a .zip a teacher gives the page: its list of files from the directory at its end, and then
// one file at a time, unpacked by the browser's own decompression, so that the page never holds
// more than the one file it is judging. A file that unpacks to more than it says is a trap, and
// unpacking stops there.

// Why a whole zip is refused: 'notZip' (no zip's directory at its end, or one this page cannot
// read), 'damaged' (its directory points outside it), 'bomb' (a file unpacks to more than it says),
// 'cannotUnpack' (the browser has no decompression of its own).
export class ZipRefused extends Error {
  constructor(why, entry = '') {
    super(`${why}${entry ? `: ${entry}` : ''}`);
    this.why = why;
    this.entry = entry;
  }
}

// Why one file of a zip cannot be used: 'damaged' (it does not unpack, or not to its own check
// sum), 'locked' (it has a password), 'packing' (a kind of packing other than stored and deflate).
export class EntryRefused extends Error {
  constructor(why) {
    super(why);
    this.why = why;
  }
}

const kEndSignature = 0x06054b50;
const kEndLength = 22;
const kDirectorySignature = 0x02014b50;
const kDirectoryEntryLength = 46;
const kLocalSignature = 0x04034b50;
const kLocalHeaderLength = 30;
const kStored = 0;
const kDeflated = 8;

async function bytesOf(blob, from, to) {
  return new DataView(await blob.slice(from, to).arrayBuffer());
}

// The files of the zip: name ("/" between folders, as written), the way it is packed, its packed
// and unpacked size as the zip states them, its check sum, where its local header starts.
export async function zipEntries(blob) {
  try {
    new DecompressionStream('deflate-raw');
  } catch {
    throw new ZipRefused('cannotUnpack');
  }
  const tailStart = Math.max(0, blob.size - (kEndLength + 0xffff));
  const tail = await bytesOf(blob, tailStart, blob.size);
  let end = -1;
  for (let at = tail.byteLength - kEndLength; at >= 0; --at) {
    if (tail.getUint32(at, true) === kEndSignature) {
      end = at;
      break;
    }
  }
  if (end < 0) throw new ZipRefused('notZip');
  const count = tail.getUint16(end + 10, true);
  const size = tail.getUint32(end + 12, true);
  const offset = tail.getUint32(end + 16, true);
  // A zip of more than 65535 files or 4 GiB states its directory elsewhere: no set is that large.
  if (count === 0xffff || size === 0xffffffff || offset === 0xffffffff) throw new ZipRefused('notZip');
  if (offset + size > tailStart + end) throw new ZipRefused('damaged');
  const directory = await bytesOf(blob, offset, offset + size);
  const names = new TextDecoder();
  const entries = [];
  for (let at = 0, n = 0; n < count; ++n) {
    if (at + kDirectoryEntryLength > directory.byteLength || directory.getUint32(at, true) !== kDirectorySignature) {
      throw new ZipRefused('damaged');
    }
    const nameLength = directory.getUint16(at + 28, true);
    const skip = nameLength + directory.getUint16(at + 30, true) + directory.getUint16(at + 32, true);
    if (at + kDirectoryEntryLength + skip > directory.byteLength) throw new ZipRefused('damaged');
    const start = directory.byteOffset + at + kDirectoryEntryLength;
    entries.push({
      name: names.decode(new Uint8Array(directory.buffer, start, nameLength)),
      locked: (directory.getUint16(at + 8, true) & 1) !== 0,
      method: directory.getUint16(at + 10, true),
      crc: directory.getUint32(at + 16, true),
      packedSize: directory.getUint32(at + 20, true),
      size: directory.getUint32(at + 24, true),
      offset: directory.getUint32(at + 42, true),
    });
    at += kDirectoryEntryLength + skip;
  }
  return entries;
}

// The file's bytes, unpacked. Throws ZipRefused('bomb') as soon as it unpacks to more than it
// says, EntryRefused when it cannot be used.
export async function unpack(blob, entry) {
  if (entry.locked) throw new EntryRefused('locked');
  if (entry.method !== kStored && entry.method !== kDeflated) throw new EntryRefused('packing');
  const local = await bytesOf(blob, entry.offset, entry.offset + kLocalHeaderLength);
  if (local.byteLength < kLocalHeaderLength || local.getUint32(0, true) !== kLocalSignature) {
    throw new EntryRefused('damaged');
  }
  const start = entry.offset + kLocalHeaderLength + local.getUint16(26, true) + local.getUint16(28, true);
  const packed = blob.slice(start, start + entry.packedSize);
  if (packed.size !== entry.packedSize) throw new EntryRefused('damaged');
  const bytes = new Uint8Array(entry.size);
  if (entry.method === kStored) {
    if (entry.packedSize !== entry.size) throw new EntryRefused('damaged');
    bytes.set(new Uint8Array(await packed.arrayBuffer()));
  } else {
    await inflateInto(packed, bytes, entry.name);
  }
  if (crc32(bytes) !== entry.crc) throw new EntryRefused('damaged');
  return bytes;
}

async function inflateInto(packed, bytes, name) {
  const reader = packed.stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  let length = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > bytes.length) throw new ZipRefused('bomb', name);
      bytes.set(value, length);
      length += value.length;
    }
  } catch (error) {
    reader.cancel().catch(() => {});
    throw error instanceof ZipRefused ? error : new EntryRefused('damaged');
  }
  if (length !== bytes.length) throw new EntryRefused('damaged');
}

let crcTable = null;

function crc32(bytes) {
  if (!crcTable) {
    crcTable = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c >>> 0;
    }
  }
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}
