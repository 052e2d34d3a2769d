#!/usr/bin/env python3
"""Fails on an include that points up a layer or across views.

    tools/check_layers.py [ROOT]   prints every such include and exits 1 if there is one

The layers, lowest first: core/ <- game/ <- board/ <- each view (desktop/, windows/, web/). A
product source may include its own layer's headers and those of the layers below it; a view may
also include the built-in artwork (art/), which itself stands on the core alone. No product source
includes tests/, tools/, demo/, bench/ or fuzz/: a build that needs something of theirs links it.
An include with no folder in its name is a header the build makes beside the file.
"""
import pathlib
import re
import sys

BELOW = {
    "core": {"core"},
    "game": {"core", "game"},
    "board": {"core", "game", "board"},
    "art": {"core", "art"},
}
for view in ("desktop", "windows", "web"):
    BELOW[view] = {"core", "game", "board", "art", view}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".cpp", ".h", ".in")


def offences(root):
    for layer, allowed in sorted(BELOW.items()):
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in SOURCES or "node_modules" in path.parts:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                folder = match.group(1).split("/")[0]
                if folder not in allowed:
                    yield (f"{path.relative_to(root)}:{number} includes {match.group(1)}: "
                           f"{layer}/ may include only {', '.join(sorted(allowed))}")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(offences(root.resolve()))
    for offence in found:
        print(offence)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
