#!/usr/bin/env python3
"""Makes both sides of the page's protocol from its one definition, web/protocol.json.

    tools/protocol.py header DEFINITION OUT.h   the wasm's look structs and their writers, and its
                                                entry points' declarations
    tools/protocol.py script DEFINITION OUT.js  the page's module reading looks by name and calling
                                                the entry points
    tools/protocol.py exports DEFINITION        prints the entry points as the linker exports them

The wasm fills a struct per kind with designated initializers, which the compiler holds to the
definition's names and order; the page reads a look into an object by the same names. The page
calls the game's entry points by the definition's names; the wasm declares each as the definition
gives it, so that a definition that differs from the wasm's own fails its build, and exports those.
A field or a call that one side names and the definition does not fails that side's build or its test.
"""
import json
import pathlib
import re
import sys

CPP_TYPES = {"int": "int", "bool": "bool", "text": "std::string", "colour": "TColor", "font": "TFont",
             "picture": "int"}
# The line's writer's method for each type.
WRITERS = {"int": "number", "bool": "flag", "text": "text", "colour": "colour", "font": "font", "picture": "picture"}
WIDTHS = {"font": 5}  # fields a type takes on the line; every other type takes one
NAME = re.compile(r"^[a-z][A-Za-z0-9]*$")
# What an entry point takes and gives, in C and as the runner's ccall names it; "nothing" gives nothing.
# "bytes" is a Uint8Array, which callGame copies into the game's memory for the call.
CALL_TYPES = {"int": ("int", "number"), "double": ("double", "number"), "string": ("const char*", "string"),
              "bytes": ("const unsigned char*", "bytes"), "nothing": ("void", None)}


def load(path):
    """The definition, its names checked: a record is a list of [name, type] pairs."""
    spec = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    records = {"every": spec["every"], "window": spec["window"], "menuItem": spec["menuItem"],
               **spec["kinds"]}
    for record, fields in records.items():
        names = [name for name, _ in fields]
        if len(set(names)) != len(names):
            sys.exit(f"{path}: {record} names a field twice")
        for name, kind in fields:
            if not NAME.match(name) or kind not in CPP_TYPES:
                sys.exit(f"{path}: {record}.{name}: bad name or unknown type {kind}")
    if not all(NAME.match(name) and isinstance(size, int) and size > 0 for name, size in spec["windowSize"].items()):
        sys.exit(f"{path}: windowSize: bad name or size")
    pictures = spec["builtinPictures"]
    if not all(NAME.match(name) for name in pictures) or sorted(pictures.values()) != list(range(1, len(pictures) + 1)):
        sys.exit(f"{path}: builtinPictures: bad name, or numbers that are not 1, 2, ...")
    for name, call in spec["calls"].items():
        takes = call.get("takes", [])
        if not NAME.match(name) or set(call) - {"takes", "gives"} or call.get("gives", "nothing") not in CALL_TYPES:
            sys.exit(f"{path}: call {name}: bad name, an unknown key or an unknown type given")
        if any(not NAME.match(arg) or kind not in CALL_TYPES or kind == "nothing" for arg, kind in takes):
            sys.exit(f"{path}: call {name}: an argument with a bad name or an unknown type")
    if not all(NAME.match(name) for name in spec["drawingCalls"]):
        sys.exit(f"{path}: drawingCalls: a bad name")
    for way, kinds in spec["messages"].items():
        if way not in ("toGame", "toPage") or not all(NAME.match(kind) for kind in kinds):
            sys.exit(f"{path}: messages: a way other than toGame and toPage, or a bad name of a kind")
    for name in spec["kinds"]:
        if not NAME.match(name) or any(f[0] in dict(spec["every"]) for f in spec["kinds"][name]):
            sys.exit(f"{path}: kind {name}: bad name, or a field that every control has already")
    return spec


def struct_name(record):
    return record[0].upper() + record[1:]


def entry_point(name):
    """The C name of the call `name`: kelmora and the name, capitalised."""
    return "kelmora" + struct_name(name)


def exports(spec):
    return ",".join(f"_{entry_point(name)}" for name in spec["calls"])


def header(spec, source):
    out = [f"// The looks the wasm hands the page, made by tools/protocol.py from {source}: edit that, not this.",
           "#pragma once", "", "#include <string>", "", '#include "core/colors.h"', '#include "core/controls.h"',
           "", "namespace look {", "",
           "// A field that has no value unless it is given one: a look that leaves it out does not build.",
           "template <class T>",
           "struct Required {",
           "  Required(const T& given) : value(given) {}",
           "  T value;",
           "};", "",
           "// The kinds of control, numbered as the page numbers them.",
           "enum class Kind { " + ", ".join(spec["kinds"]) + " };", ""]
    records = {"every": spec["every"], **spec["kinds"], "window": spec["window"], "menuItem": spec["menuItem"]}
    for record, fields in records.items():
        name = struct_name(record)
        out.append(f"struct {name} {{")
        out.extend(f"  Required<{CPP_TYPES[kind]}> {field};" for field, kind in fields)
        out.append("};")
        out.append("")
        # Each field goes through the line's writer for its type, in the definition's order.
        out.append("template <class Line>")
        unused = "" if fields else "[[maybe_unused]] "
        out.append(f"void write({unused}Line& line, {unused}const {name}& look) {{")
        out.extend(f"  line.{WRITERS[kind]}(look.{field}.value);" for field, kind in fields)
        out.append("}")
        out.append("")
    out.append("// The window's size in layout pixels, which the page lays out before the game starts.")
    out.append("namespace window_size {")
    out.extend(f"constexpr int {name} = {size};" for name, size in spec["windowSize"].items())
    out.append("}  // namespace window_size")
    out.append("")
    out.append("// The built-in pictures, which the page decodes before the game starts, by their numbers.")
    out.append("namespace builtin {")
    out.extend(f"constexpr int {name} = {number};" for name, number in spec["builtinPictures"].items())
    out.append("}  // namespace builtin")
    out.append("")
    out.append("}  // namespace look")
    out.append("")
    out.append("// The entry points the page calls, as it calls them.")
    out.append('extern "C" {')
    for name, call in spec["calls"].items():
        args = ", ".join(f"{CALL_TYPES[kind][0]} {arg}" for arg, kind in call.get("takes", []))
        out.append(f"{CALL_TYPES[call.get('gives', 'nothing')][0]} {entry_point(name)}({args});")
    out.append('}  // extern "C"')
    return "\n".join(out) + "\n"


def script(spec, source):
    def layout(fields):
        return [[name, kind] for name, kind in fields]

    data = {"every": layout(spec["every"]),
            "kinds": {kind: layout(fields) for kind, fields in spec["kinds"].items()},
            "window": layout(spec["window"]), "menuItem": layout(spec["menuItem"])}
    calls = {name: {"name": entry_point(name), "gives": CALL_TYPES[call.get("gives", "nothing")][1],
                    "takes": [CALL_TYPES[kind][1] for _, kind in call.get("takes", [])]}
             for name, call in spec["calls"].items()}
    return f"""// The looks the page receives, read by name: made by tools/protocol.py from {source}.

const kField = '\\x1f';
const kWidths = {json.dumps(WIDTHS)};
const kLayout = {json.dumps(data)};

// The window's size in layout pixels, laid out before the game starts.
export const windowSize = {json.dumps(spec["windowSize"])};

// The built-in pictures, which the page decodes before the game starts, by their numbers.
export const builtinPictures = {json.dumps(spec["builtinPictures"])};

// The kinds of control, by the number the game gives each.
export const kinds = Object.keys(kLayout.kinds);

// The fields of `layout` from `fields[at]` on, by name; and where they end.
function read(layout, fields, at, into) {{
  for (const [name, type] of layout) {{
    const width = kWidths[type] || 1;
    const raw = fields[at];
    if (width > 1) into[name] = fields.slice(at, at + width);
    else if (type === 'bool') into[name] = raw === '1';
    else if (type === 'int' || type === 'picture') into[name] = Number(raw);
    else into[name] = raw;
    at += width;
  }}
  return at;
}}

// A control's look, split into fields already: the fields every control has, then its kind's.
export function readLook(kind, fields) {{
  const look = {{}};
  read(kLayout.kinds[kind], fields, read(kLayout.every, fields, 0, look), look);
  return look;
}}

// How many fields come before a kind's own: a look's place and state.
export const everyWidth = kLayout.every.reduce((sum, [, type]) => sum + (kWidths[type] || 1), 0);

// The window's look: its own fields, then each menu item's.
export function readWindow(line) {{
  const fields = line.split(kField);
  const look = {{ items: [] }};
  let at = read(kLayout.window, fields, 0, look);
  while (at < fields.length - 1) {{
    const item = {{}};
    at = read(kLayout.menuItem, fields, at, item);
    look.items.push(item);
  }}
  return look;
}}

// A look's fields as the game wrote them, each ended by the separator.
export function splitLook(line) {{
  return line.split(kField);
}}

// The game's entry points, by name: what each takes and gives, as the runner's ccall names them.
export const calls = {json.dumps(calls)};

// The drawing calls the game makes, which the worker hands the page to make.
export const drawingCalls = {json.dumps(spec["drawingCalls"])};

// The kinds of message between the page and the game's worker, each way: {{ kind, ... }} each.
export const toGame = {json.dumps({kind: kind for kind in spec["messages"]["toGame"]})};
export const toPage = {json.dumps({kind: kind for kind in spec["messages"]["toPage"]})};

// Calls the entry point `call` (one of `calls`) of the game's runner `game` with `args`. Bytes are
// copied into the game's memory, held there until the call is over.
export function callGame(game, call, args, options) {{
  const copies = [];
  const given = args.map((arg, i) => {{
    if (call.takes[i] !== 'bytes') return arg;
    const at = game._malloc(Math.max(1, arg.length));
    game.HEAPU8.set(arg, at);
    copies.push(at);
    return at;
  }});
  const free = () => copies.forEach((at) => game._free(at));
  const result = game.ccall(call.name, call.gives, call.takes.map((type) => (type === 'bytes' ? 'number' : type)), given, options);
  if (result instanceof Promise) result.then(free, free);
  else free();
  return result;
}}
"""


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "exports":
        print(exports(load(pathlib.Path(sys.argv[2]))))
        sys.exit(0)
    if len(sys.argv) != 4 or sys.argv[1] not in ("header", "script"):
        sys.exit("usage: tools/protocol.py header|script DEFINITION OUT, or exports DEFINITION")
    definition = pathlib.Path(sys.argv[2])
    make = header if sys.argv[1] == "header" else script
    text = make(load(definition), "web/protocol.json")
    out = pathlib.Path(sys.argv[3])
    out.parent.mkdir(parents=True, exist_ok=True)
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
