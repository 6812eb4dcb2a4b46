#!/usr/bin/env python3
# Checks the built WebAssembly module against what the page expects of it:
#
#   check_module.py <module.wasm> <c_interface.h> <allowed-import>...
#
# It must export every function the C interface declares, plus malloc, free, the memory
# and the reactor's _initialize, and nothing else; and it may import only the WASI
# functions named (module.name), which the page's script supplies. Anything else would
# fail when the page instantiates the module, so it fails the build here instead.
import re
import sys

EXPORTS_BESIDE_INTERFACE = {"malloc", "free", "memory", "_initialize"}


def leb128(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def name(data, at):
    length, at = leb128(data, at)
    return data[at:at + length].decode("utf-8"), at + length


def skip_limits(data, at):
    flags, at = leb128(data, at)
    _, at = leb128(data, at)
    if flags & 1:
        _, at = leb128(data, at)
    return at


def read_import(data, at):
    module, at = name(data, at)
    field, at = name(data, at)
    kind = data[at]
    at += 1
    if kind == 0:  # function: its type index
        _, at = leb128(data, at)
    elif kind == 1:  # table: element type, limits
        at = skip_limits(data, at + 1)
    elif kind == 2:  # memory: limits
        at = skip_limits(data, at)
    else:  # global: value type, mutability
        at += 2
    return f"{module}.{field}", at


def imports_and_exports(data):
    if data[:8] != b"\0asm\1\0\0\0":
        raise ValueError("not a WebAssembly module, version 1")
    imports, exports = [], []
    at = 8
    while at < len(data):
        section = data[at]
        size, at = leb128(data, at + 1)
        end = at + size
        if section in (2, 7):
            count, at = leb128(data, at)
            for _ in range(count):
                if section == 2:
                    entry, at = read_import(data, at)
                    imports.append(entry)
                else:
                    entry, at = name(data, at)
                    _, at = leb128(data, at + 1)  # kind, index
                    exports.append(entry)
        at = end
    return imports, exports


def interface_functions(header):
    with open(header, encoding="utf-8") as f:
        return set(re.findall(r"\b(quilovanta_[a-z0-9_]+)\s*\(", f.read()))


def main():
    if len(sys.argv) < 3:
        print(__doc__ or "usage: check_module.py <module.wasm> <c_interface.h> <import>...")
        return 2
    with open(sys.argv[1], "rb") as f:
        imports, exports = imports_and_exports(f.read())
    expected = interface_functions(sys.argv[2]) | EXPORTS_BESIDE_INTERFACE
    allowed = set(sys.argv[3:])
    faults = []
    for missing in sorted(expected - set(exports)):
        faults.append(f"does not export {missing}")
    for extra in sorted(set(exports) - expected):
        faults.append(f"exports {extra}, which the page does not expect")
    for unknown in sorted(set(imports) - allowed):
        faults.append(f"imports {unknown}, which the page does not supply")
    for fault in faults:
        print(f"{sys.argv[1]}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
