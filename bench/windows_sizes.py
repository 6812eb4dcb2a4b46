#!/usr/bin/env python3
"""What makes a Windows program big, from the map file GNU ld writes for it:

    windows_sizes.py PROGRAM.map [TOP]

sums the sizes of the input sections kept in the program by the library (archive) or
object file they come from, and prints the TOP largest (default 12) with their share."""

import collections
import os
import re
import sys

# An input section in the memory map: " .text  0x0000000140001000  0x1a0 FILE", where a
# long section name puts the address, size and file on the next line.
SECTION = re.compile(r"^ (\.\S+)?\s*(0x[0-9a-f]+)\s+(0x[0-9a-f]+)\s+(\S.*)$")


def source_of(path):
    """The archive an object came from ("libQt6Gui.a"), or the object file itself."""
    archive = re.match(r"(.*\.a)\((.*)\)$", path)
    return os.path.basename(archive.group(1) if archive else path)


def sizes(map_path):
    totals = collections.Counter()
    in_map = False
    pending = None
    with open(map_path, errors="replace") as lines:
        for line in lines:
            if line.startswith("Linker script and memory map"):
                in_map = True
                continue
            if not in_map:
                continue  # the discarded sections and memory configuration come first
            if line.startswith(" .") and len(line.split()) == 1:
                pending = line.strip()
                continue
            match = SECTION.match(line.rstrip("\n"))
            if match and (match.group(1) or pending):
                section = match.group(1) or pending
                size = int(match.group(3), 16)
                if size and not section.startswith((".debug", ".comment")):
                    totals[source_of(match.group(4).strip())] += size
            pending = None
    return totals


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    top = int(sys.argv[2]) if len(sys.argv) == 3 else 12
    totals = sizes(sys.argv[1])
    whole = sum(totals.values())
    print(f"{'from':<40} {'KiB':>9} {'share':>7}")
    for source, size in totals.most_common(top):
        print(f"{source:<40} {size / 1024:9.0f} {100 * size / whole:6.1f} %")
    rest = whole - sum(size for _, size in totals.most_common(top))
    print(f"{'everything else':<40} {rest / 1024:9.0f} {100 * rest / whole:6.1f} %")
    print(f"{'sections kept, in all':<40} {whole / 1024:9.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
