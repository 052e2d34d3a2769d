// Reads a .zip a teacher gives the page: its list of files from the directory at its end (a ZIP64
// one's too), and then one file at a time, unpacked by the browser's own decompression, so that the
// game's worker never holds more than the one file it is judging. It reads what zip writers write and
// nothing more: files that share bytes, or lie outside the zip, make it damaged; a file that
// unpacks to more than it says is a trap, and unpacking stops there.

// Why a whole zip is refused: 'notZip' (no zip's directory at its end), 'damaged' (its directory,
// or a file's place in it, points outside it, or two files share bytes), 'bomb' (a file unpacks to
// more than it says), 'cannotUnpack' (the browser has no decompression of its own).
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
// A ZIP64 zip keeps its directory's true place in an end record of its own, which a locator just
// before the usual end record points at.
const kLocatorSignature = 0x07064b50;
const kLocatorLength = 20;
const kZip64EndSignature = 0x06064b50;
const kZip64EndLength = 56;
const kDirectorySignature = 0x02014b50;
const kDirectoryEntryLength = 46;
// The extra field in which a ZIP64 zip keeps each of a file's values that is too large for its
// 32 bits, whose place then holds 0xffffffff.
const kZip64Field = 0x0001;
const kFull = 0xffffffff;
const kLocalSignature = 0x04034b50;
const kLocalHeaderLength = 30;
const kStored = 0;
const kDeflated = 8;

// The packed bytes are read from the file this many at a time, and handed to the decompressor in
// slices of kSlice. Deflate unpacks a byte to 1032 bytes at most, so the decompressor runs at most
// a few slices' worth, a few MiB, past a file's claimed size before it is stopped, whatever the file.
const kRead = 1 << 20;
const kSlice = 4 << 10;
// The first room for a file being unpacked; it doubles as the file fills it, up to its claimed
// size, so that a file that claims more than it holds takes no more memory than it holds.
const kFirstRoom = 64 << 10;

const damaged = () => new ZipRefused('damaged');

async function bytesOf(blob, from, to) {
  return new DataView(await blob.slice(from, to).arrayBuffer());
}

// An eight-byte value: beyond 2^53 it is no longer exact, but then it is past the end of any file.
const uint64 = (view, at) => Number(view.getBigUint64(at, true));

// The directory's place and its number of files, from the end record or, in a ZIP64 zip, from the
// end record the locator points at; `end` is where the records after the directory start.
async function directoryPlace(blob) {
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
  const endStart = tailStart + end;
  const locatorStart = endStart - kLocatorLength;
  const locator = locatorStart >= 0 ? await bytesOf(blob, locatorStart, endStart) : null;
  if (locator?.getUint32(0, true) !== kLocatorSignature) {
    return {
      count: tail.getUint16(end + 10, true),
      size: tail.getUint32(end + 12, true),
      offset: tail.getUint32(end + 16, true),
      end: endStart,
    };
  }
  const recordStart = uint64(locator, 8);
  if (recordStart + kZip64EndLength > locatorStart) throw damaged();
  const record = await bytesOf(blob, recordStart, recordStart + kZip64EndLength);
  if (record.getUint32(0, true) !== kZip64EndSignature) throw damaged();
  return { count: uint64(record, 32), size: uint64(record, 40), offset: uint64(record, 48), end: recordStart };
}

// The values of `entry` that its 32 bits could not hold, from its ZIP64 field: each that is full,
// in this order, and only those.
function widen(entry, extra) {
  for (let at = 0; at + 4 <= extra.byteLength;) {
    const id = extra.getUint16(at, true);
    const length = extra.getUint16(at + 2, true);
    if (id === kZip64Field) {
      let field = at + 4;
      for (const key of ['size', 'packedSize', 'offset']) {
        if (entry[key] !== kFull) continue;
        if (field + 8 > Math.min(at + 4 + length, extra.byteLength)) throw damaged();
        entry[key] = uint64(extra, field);
        field += 8;
      }
      return;
    }
    at += 4 + length;
  }
}

// The files of the zip, in the order of its directory: name ("/" between folders, as written), the
// way it is packed, its packed and unpacked size as the zip states them, its check sum, where its
// local header and its packed bytes start. Throws ZipRefused.
export async function zipEntries(blob) {
  try {
    new DecompressionStream('deflate-raw');
  } catch {
    throw new ZipRefused('cannotUnpack');
  }
  const { count, size, offset, end } = await directoryPlace(blob);
  if (offset + size > end) throw damaged();
  const directory = await bytesOf(blob, offset, offset + size);
  const names = new TextDecoder();
  const entries = [];
  for (let at = 0, n = 0; n < count; ++n) {
    if (at + kDirectoryEntryLength > directory.byteLength || directory.getUint32(at, true) !== kDirectorySignature) {
      throw damaged();
    }
    const nameLength = directory.getUint16(at + 28, true);
    const extraLength = directory.getUint16(at + 30, true);
    const next = at + kDirectoryEntryLength + nameLength + extraLength + directory.getUint16(at + 32, true);
    if (next > directory.byteLength) throw damaged();
    const start = directory.byteOffset + at + kDirectoryEntryLength;
    const entry = {
      name: names.decode(new Uint8Array(directory.buffer, start, nameLength)),
      locked: (directory.getUint16(at + 8, true) & 1) !== 0,
      method: directory.getUint16(at + 10, true),
      crc: directory.getUint32(at + 16, true),
      packedSize: directory.getUint32(at + 20, true),
      size: directory.getUint32(at + 24, true),
      offset: directory.getUint32(at + 42, true),
    };
    widen(entry, new DataView(directory.buffer, start + nameLength, extraLength));
    entries.push(entry);
    at = next;
  }
  await placeData(blob, entries, offset);
  return entries;
}

// Finds where each file's packed bytes start, behind its local header, and makes sure that each
// file lies before the directory and that no two share a byte: a zip whose files overlap would
// unpack the same bytes many times over. The first file out of place refuses the zip.
async function placeData(blob, entries, directoryStart) {
  let free = 0;
  for (const entry of [...entries].sort((a, b) => a.offset - b.offset)) {
    if (entry.offset < free) throw damaged();
    const local = await bytesOf(blob, entry.offset, entry.offset + kLocalHeaderLength);
    if (local.byteLength < kLocalHeaderLength || local.getUint32(0, true) !== kLocalSignature) throw damaged();
    entry.dataStart = entry.offset + kLocalHeaderLength + local.getUint16(26, true) + local.getUint16(28, true);
    free = entry.dataStart + entry.packedSize;
    if (free > directoryStart) throw damaged();
  }
}

// The file's bytes, unpacked. Throws ZipRefused('bomb') as soon as it unpacks to more than it
// says, EntryRefused when it cannot be used.
export async function unpack(blob, entry) {
  if (entry.locked) throw new EntryRefused('locked');
  if (entry.method !== kStored && entry.method !== kDeflated) throw new EntryRefused('packing');
  const packed = blob.slice(entry.dataStart, entry.dataStart + entry.packedSize);
  let bytes;
  if (entry.method === kStored) {
    if (entry.packedSize !== entry.size) throw new EntryRefused('damaged');
    bytes = new Uint8Array(await packed.arrayBuffer());
  } else {
    bytes = await inflate(packed, entry.size, entry.name);
  }
  if (crc32(bytes) !== entry.crc) throw new EntryRefused('damaged');
  return bytes;
}

// The packed bytes, read a piece at a time and handed out in slices.
function slicesOf(packed) {
  let read = 0;
  let piece = new Uint8Array(0);
  let at = 0;
  return new ReadableStream({
    async pull(controller) {
      if (at >= piece.length) {
        if (read >= packed.size) {
          controller.close();
          return;
        }
        piece = new Uint8Array(await packed.slice(read, read + kRead).arrayBuffer());
        read += piece.length;
        at = 0;
      }
      controller.enqueue(piece.subarray(at, at + kSlice));
      at += kSlice;
    },
  }, { highWaterMark: 0 });
}

async function inflate(packed, size, name) {
  const reader = slicesOf(packed).pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  let bytes = new Uint8Array(Math.min(size, kFirstRoom));
  let length = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > size) throw new ZipRefused('bomb', name);
      if (length + value.length > bytes.length) {
        const larger = new Uint8Array(Math.min(size, Math.max(2 * bytes.length, length + value.length)));
        larger.set(bytes.subarray(0, length));
        bytes = larger;
      }
      bytes.set(value, length);
      length += value.length;
    }
  } catch (error) {
    reader.cancel().catch(() => {});
    throw error instanceof ZipRefused ? error : new EntryRefused('damaged');
  }
  if (length !== size) throw new EntryRefused('damaged');
  return bytes;
}

const kCrcTable = Uint32Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}
