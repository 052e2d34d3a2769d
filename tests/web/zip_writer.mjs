// Writes .zip files for the tests, honest ones and ones that lie: each file stored or deflated, with
// the size, check sum, packing, place and packed size its directory entry states given by the test
// where it should not be the truth; in the ZIP64 form, or the plain one.
import { crc32, deflateRawSync } from 'node:zlib';

const kFull = 0xffffffff;

// entries: [{ name, data (Buffer or string), store?: true, locked?: true, statedSize?, statedCrc?,
// statedMethod?, statedOffset?, statedPackedSize?, pointsAt? }]; with `pointsAt`, the name of a file
// written before it, the file is in the directory only, which states that file's place as its own.
// With zip64, every size and place is kept in the ZIP64 fields and end record, and their 32-bit
// places hold 0xffffffff.
export function zipOf(entries, { zip64 = false } = {}) {
  const locals = [];
  const directory = [];
  const places = new Map();
  let offset = 0;
  for (const entry of entries) {
    const { name, data, store = false, locked = false, statedSize, statedCrc, statedMethod } = entry;
    const { statedOffset, statedPackedSize, pointsAt } = entry;
    places.set(name, offset);
    const bytes = Buffer.from(data);
    const packed = store ? bytes : deflateRawSync(bytes);
    const nameBytes = Buffer.from(name, 'utf8');
    const fields = {
      flags: 0x0800 | (locked ? 1 : 0),  // names in UTF-8
      method: statedMethod ?? (store ? 0 : 8),
      crc: statedCrc ?? crc32(bytes),
      packedSize: statedPackedSize ?? packed.length,
      size: statedSize ?? bytes.length,
      offset: statedOffset ?? (pointsAt === undefined ? offset : places.get(pointsAt)),
    };
    const localExtra = zip64 ? zip64Field([fields.size, fields.packedSize]) : Buffer.alloc(0);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(zip64 ? 45 : 20, 4);
    local.writeUInt16LE(fields.flags, 6);
    local.writeUInt16LE(fields.method, 8);
    local.writeUInt32LE(fields.crc, 14);
    local.writeUInt32LE(zip64 ? kFull : fields.packedSize, 18);
    local.writeUInt32LE(zip64 ? kFull : fields.size, 22);
    local.writeUInt16LE(nameBytes.length, 26);
    local.writeUInt16LE(localExtra.length, 28);
    const centralExtra = zip64 ? zip64Field([fields.size, fields.packedSize, fields.offset]) : Buffer.alloc(0);
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(zip64 ? 45 : 20, 4);
    central.writeUInt16LE(zip64 ? 45 : 20, 6);
    central.writeUInt16LE(fields.flags, 8);
    central.writeUInt16LE(fields.method, 10);
    central.writeUInt32LE(fields.crc, 16);
    central.writeUInt32LE(zip64 ? kFull : fields.packedSize, 20);
    central.writeUInt32LE(zip64 ? kFull : fields.size, 24);
    central.writeUInt16LE(nameBytes.length, 28);
    central.writeUInt16LE(centralExtra.length, 30);
    central.writeUInt32LE(zip64 ? kFull : fields.offset, 42);
    directory.push(central, nameBytes, centralExtra);
    if (pointsAt !== undefined) continue;
    locals.push(local, nameBytes, localExtra, packed);
    offset += local.length + nameBytes.length + localExtra.length + packed.length;
  }
  const directoryBytes = Buffer.concat(directory);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(zip64 ? 0xffff : entries.length, 8);
  end.writeUInt16LE(zip64 ? 0xffff : entries.length, 10);
  end.writeUInt32LE(zip64 ? kFull : directoryBytes.length, 12);
  end.writeUInt32LE(zip64 ? kFull : offset, 16);
  if (!zip64) return Buffer.concat([...locals, directoryBytes, end]);
  const record = Buffer.alloc(56);
  record.writeUInt32LE(0x06064b50, 0);
  record.writeBigUInt64LE(44n, 4);  // the record's length after this field
  record.writeUInt16LE(45, 12);
  record.writeUInt16LE(45, 14);
  record.writeBigUInt64LE(BigInt(entries.length), 24);
  record.writeBigUInt64LE(BigInt(entries.length), 32);
  record.writeBigUInt64LE(BigInt(directoryBytes.length), 40);
  record.writeBigUInt64LE(BigInt(offset), 48);
  const locator = Buffer.alloc(20);
  locator.writeUInt32LE(0x07064b50, 0);
  locator.writeBigUInt64LE(BigInt(offset + directoryBytes.length), 8);
  locator.writeUInt32LE(1, 16);  // disks
  return Buffer.concat([...locals, directoryBytes, record, locator, end]);
}

// A ZIP64 extra field holding these values, eight bytes each.
function zip64Field(values) {
  const field = Buffer.alloc(4 + 8 * values.length);
  field.writeUInt16LE(0x0001, 0);
  field.writeUInt16LE(8 * values.length, 2);
  values.forEach((value, n) => field.writeBigUInt64LE(BigInt(value), 4 + 8 * n));
  return field;
}
