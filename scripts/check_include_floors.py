#!/usr/bin/env python3
"""Fails when a file of a lower folder of the program includes a header of a higher one.

The lower folders (records, util, widgets, references, values, text) may include each other
and nothing else of the program; what they need of the site they ask through interfaces of
their own, which the higher folders implement.

Usage: check_include_floors.py SOURCE_ROOT [--baseline FILE]

A baseline lists includes still waiting to be turned around, one "file header" a line; they
pass, and an entry that no longer occurs fails too, so the list can only shrink.
"""

import argparse
import re
import sys
from pathlib import Path

LOWER = ("records", "util", "widgets", "references", "values", "text")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c", ".inl", ".re"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def violations(root):
    """(file, line, header) of every include of a higher folder in the lower folders."""
    folders = {entry.name for entry in root.iterdir() if entry.is_dir()}
    found = []
    for lower in LOWER:
        for path in sorted((root / lower).rglob("*")):
            if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(2):
                    continue
                quote, header = match.groups()
                folder = header.split("/", 1)[0]
                if folder in LOWER:
                    continue
                # A quoted path always names a folder of the program; an angled one only when
                # such a folder exists (<QtCore/QString> is a library's).
                if quote == '"' or folder in folders:
                    found.append((path.relative_to(root).as_posix(), number, header))
    return found


def read_baseline(path):
    entries = set()
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            file, header = line.split()
            entries.add((file, header))
    return entries


def main(argv):
    parser = argparse.ArgumentParser(description="Fails when a lower folder includes a higher one.")
    parser.add_argument("root", help="the source root holding the program's folders")
    parser.add_argument("--baseline", help="includes that still pass, one 'file header' a line")
    options = parser.parse_args(argv[1:])
    root = Path(options.root)
    present = [lower for lower in LOWER if (root / lower).is_dir()]
    if not present:
        # A wrong root would otherwise pass without looking at anything.
        print(f"{root}: none of the folders {', '.join(LOWER)} is there", file=sys.stderr)
        return 2
    baseline = read_baseline(options.baseline) if options.baseline else set()
    found = violations(root)
    failed = False
    for file, line, header in found:
        if (file, header) not in baseline:
            print(f'{file}:{line}: includes "{header}", which lies above the lower folders')
            failed = True
    for file, header in sorted(baseline - {(file, header) for file, _, header in found}):
        print(f'{file}: no longer includes "{header}"; take it off the baseline')
        failed = True
    if failed:
        return 1
    waiting = len(found)
    print(f"{', '.join(present)}: no include of a higher folder"
          + (f" beyond the {waiting} of the baseline" if waiting else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
