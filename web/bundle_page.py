#!/usr/bin/env python3
# Copyright © 2026 Els desenvolupadors de Quilovanta. GPL-3.0-or-later.
"""Makes the page a player loads into one file: the stylesheet and every script module
it links are written into index.html itself, so that a first visit waits for one
request, not a chain of them, before it can draw the game. So is the first window's
state, which the page draws while the program's module, the .wasm, is still fetched
and compiled.

    bundle_page.py <site source folder> <first window's state, JSON> <output index.html>

The sources stay ordinary modules. Each is wrapped in a function that returns what it
exports, and its imports become reads of those; the entry module, main.js, runs last at
the page's top level, as a module script runs. Only the forms the page uses are
understood (`import { a, b as c } from "./x.js";`, `export function|class|const|async
function`), and anything else is refused, so that a module is never half-bundled."""

import re
import sys
from pathlib import Path

ENTRY = "main.js"
IMPORT = re.compile(r'^import\s*\{([^}]*)\}\s*from\s*"\./([\w.-]+\.js)";[ \t]*$', re.M)
EXPORT = re.compile(r"^export\s+(?:async\s+function|function|class|const)\s+(\w+)", re.M)
ANY_MODULE_SYNTAX = re.compile(r"^\s*(import|export)\b", re.M)


class BundleError(Exception):
    pass


def module_variable(name):
    return "module_" + re.sub(r"\W", "_", name)


def imports_of(source):
    """(module file, `const {...}` pattern) for each import of `source`."""
    found = []
    for names, module in IMPORT.findall(source):
        pattern = ", ".join(
            f"{parts[0]}: {parts[2]}" if len(parts) == 3 and parts[1] == "as" else parts[0]
            for parts in (item.split() for item in names.split(",") if item.strip()))
        found.append((module, pattern))
    return found


def rewrite(name, source, exports_needed):
    """The module's body with its imports read from the modules before it and the word
    `export` dropped."""
    body = IMPORT.sub(lambda m: f"const {{ {dict(imports_of(m.group(0)))[m.group(2)]} }} = "
                                f"{module_variable(m.group(2))};", source)
    body = re.sub(r"^export\s+", "", body, flags=re.M)
    left = ANY_MODULE_SYNTAX.search(body)
    if left:
        raise BundleError(f"{name}: a form of '{left.group(1)}' the page's bundler does not know")
    if exports_needed:
        body += f"\nreturn {{ {', '.join(EXPORT.findall(source))} }};\n"
    return body


def ordered_modules(folder):
    """Every module the entry reaches, each after the modules it imports."""
    order, visiting = [], set()

    def visit(name):
        if name in order:
            return
        if name in visiting:
            raise BundleError(f"{name}: imports form a cycle")
        visiting.add(name)
        source = (folder / name).read_text(encoding="utf-8")
        for module, _ in imports_of(source):
            visit(module)
        order.append(name)

    visit(ENTRY)
    return order


def bundle(folder):
    parts = []
    for name in ordered_modules(folder):
        source = (folder / name).read_text(encoding="utf-8")
        if name == ENTRY:
            # The entry's own names stay apart from the modules' variables.
            parts.append(f"// {name}\n{{\n{rewrite(name, source, False)}}}\n")
        else:
            parts.append(f"// {name}\nconst {module_variable(name)} = (() => {{\n"
                         f"{rewrite(name, source, True)}}})();\n")
    return "".join(parts)


def inline(text, tag):
    if f"</{tag}" in text.lower():
        raise BundleError(f"a text to inline holds '</{tag}'")
    return text


FIRST_STATE = '<script type="application/json" id="primer-estat"></script>'


def page(folder, first_state):
    html = (folder / "index.html").read_text(encoding="utf-8")
    css = (folder / "style.css").read_text(encoding="utf-8")
    state = first_state.read_text(encoding="utf-8").strip()
    replacements = [
        (FIRST_STATE, FIRST_STATE.replace("><", f">{inline(state, 'script')}<")),
        ('<link rel="stylesheet" href="style.css">', f"<style>\n{inline(css, 'style')}</style>"),
        (f'<script type="module" src="{ENTRY}"></script>',
         f'<script type="module">\n{inline(bundle(folder), "script")}</script>'),
    ]
    for old, new in replacements:
        if html.count(old) != 1:
            raise BundleError(f"index.html: expected '{old}' once")
        html = html.replace(old, new)
    return html


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        text = page(Path(argv[1]), Path(argv[2]))
    except (BundleError, OSError) as error:
        print(f"bundle_page: {error}", file=sys.stderr)
        return 1
    Path(argv[3]).write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
