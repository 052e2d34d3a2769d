#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk) as the shell does and prints what it starts, a field a line:
"target<TAB>C:\\...\\program.exe" and "folder<TAB>C:\\..." (its working folder, "Start in")."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def fields(data):
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise ValueError("not a shortcut")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & HAS_LINK_INFO:
        size, header, info_flags, _, base = struct.unpack_from("<IIIII", data, at)
        if info_flags & 1:  # a local path
            if header >= 0x24:
                unicode_base = struct.unpack_from("<I", data, at + 28)[0]
                end = data.index(b"\0\0", at + unicode_base)
                end += (end - at - unicode_base) % 2
                target = data[at + unicode_base:end].decode("utf-16-le")
            else:
                target = data[at + base:data.index(b"\0", at + base)].decode("latin-1")
        at += size
    strings = {}
    for name, bit in (("name", HAS_NAME), ("relative", HAS_RELATIVE_PATH), ("folder", HAS_WORKING_DIR)):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2:at + 2 + count * width]
            strings[name] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += 2 + count * width
    return target, strings.get("folder", "")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        target, folder = fields(f.read())
    print(f"target\t{target or ''}")
    print(f"folder\t{folder}")
