#!/usr/bin/env python3
"""Joins the page's script modules into one classic script, the site's script.js.

    tools/bundle_script.py ENTRY.js [FOLDER...]   prints the script

A module is looked for beside ENTRY.js, then in each FOLDER (where the build puts the modules it
makes).

Each module keeps a scope of its own and is run once, after the modules it imports. The modules
use plain ES module syntax, of which only this much: `import { a, b as c } from './name.js';` on one
line, and `export` before a function, class or const declaration. Anything else fails the build,
so that the page never differs from what the modules say.
"""
import pathlib
import re
import sys

IMPORT = re.compile(r"^import \{([^}]*)\} from '\./([a-z_]+)\.js';$")
EXPORT = re.compile(r"^export (?:async function\*? |function\*? |class |const )([A-Za-z_$][\w$]*)")


def fail(where, why):
    sys.exit(f"{where}: {why}")


def read(path):
    """The module's text with its imports and exports taken out; what it imports and exports."""
    imports, exports, body = [], [], []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path}:{number}"
        found = IMPORT.match(line)
        if found:
            names = [n.strip() for n in found.group(1).split(",") if n.strip()]
            imports.append((found.group(2), names))
            body.append("")
            continue
        if re.match(r"^\s*(import|export)\b", line):
            exported = EXPORT.match(line)
            if not exported:
                fail(where, "only `import { ... } from './name.js';` and `export function|class|const` are known")
            exports.append(exported.group(1))
            line = line[len("export "):]
        body.append(line)
    return imports, exports, body


def bundle(entry, made=()):
    folder = entry.parent
    folders = [folder, *made]
    modules = {}  # by name, in the order they must run
    visiting = []

    def visit(name):
        if name in modules:
            return
        if name in visiting:
            fail(folder / f"{name}.js", "imports itself through " + " -> ".join(visiting[visiting.index(name):]))
        path = next((f / f"{name}.js" for f in folders if (f / f"{name}.js").is_file()), None)
        if path is None:
            fail(folder / f"{name}.js", "no such module")
        visiting.append(name)
        imports, exports, body = read(path)
        for dependency, _ in imports:
            visit(dependency)
        visiting.pop()
        modules[name] = (imports, exports, body)

    visit(entry.stem)
    out = ["'use strict';", "(() => {"]
    for name, (imports, exports, body) in modules.items():
        out.append(f"const module_{name} = (() => {{")
        for dependency, names in imports:
            known = modules[dependency][1]
            bindings = []
            for n in names:
                original, _, local = (part.strip() for part in n.partition(" as "))
                if original not in known:
                    fail(folder / f"{name}.js", f"{dependency}.js exports no {original}")
                bindings.append(f"{original}: {local}" if local else original)
            out.append(f"const {{ {', '.join(bindings)} }} = module_{dependency};")
        out.extend(body)
        out.append(f"return {{ {', '.join(exports)} }};")
        out.append("})();")
    out.append("})();")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: tools/bundle_script.py ENTRY.js [FOLDER...]")
    sys.stdout.write(bundle(pathlib.Path(sys.argv[1]), [pathlib.Path(f) for f in sys.argv[2:]]))
