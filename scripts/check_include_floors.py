#!/usr/bin/env python3
"""Fails when a file of the program includes a header that its floor must not see.

- The lower folders (records, util, widgets, references, values, text) may include each other
  and nothing else of the program; what they need of the site they ask through interfaces of
  their own, which the higher folders implement.
- The model and the generation may include the lower folders, each other, the SWF compiler
  and the component framework (components/common), and nothing else.
- The canvas core may include the lower folders, the model, the generation, the component
  framework's data and the inspector window; no sheet, no dialog, no component kind.
- A component kind's header (src/components/<kind>/) is included only by its own folder and
  by the list of kinds (components/ComponentKinds.cpp).

Usage: check_include_floors.py SOURCE_ROOT [--tests FOLDER]... [--baseline FILE]

With --tests, the files of that folder (tests, benchmarks) are held to the kind rule: a kind's
header only in the kind's own tests, FOLDER/components/<kind>/.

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
# Folders of components/ that are not kinds: the framework and the media kinds' shared parts.
SHARED_COMPONENT_FOLDERS = ("common", "media")
KIND_LIST = "components/ComponentKinds.cpp"
# What the canvas core may not take even from a folder it may include.
SHEET_OR_DIALOG = re.compile(r"^Inspector|Inspector[A-Z_]|^Picker|Sheet|Dialog|Dlg|Widget")


class Floor:
    def __init__(self, name, folders, allowed, refused_names=None):
        self.name = name
        self.folders = folders
        self.allowed = set(allowed) | set(folders)
        self.refused_names = refused_names

    def refuses(self, header_folder, header):
        if header_folder in LOWER or header_folder in self.folders:
            return False
        if header_folder not in self.allowed:
            return True
        return bool(self.refused_names and self.refused_names.search(Path(header).name))


FLOORS = (
    Floor("lower folders", LOWER, LOWER),
    Floor("model and generation", ("model", "generation"), ("swf", "components/common")),
    Floor("canvas core", ("canvas",), ("model", "generation", "components/common", "inspector"), SHEET_OR_DIALOG),
)


def folder_of(path):
    """The program folder of a relative path: components/<name> for a component folder."""
    parts = path.split("/")
    if parts[0] == "components" and len(parts) > 2:
        return "components/" + parts[1]
    return parts[0]


def includes(root, path):
    """(line, quote, header) of every include of a program path in a file."""
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if match and "/" in match.group(2):
            yield number, match.group(1), match.group(2)


def source_files(folder):
    return [path for path in sorted(folder.rglob("*")) if path.is_file() and path.suffix in SOURCE_SUFFIXES]


def violations(root):
    """(file, line, header, reason) of every include that a file's floor does not allow."""
    folders = {entry.name for entry in root.iterdir() if entry.is_dir()}
    kinds = set()
    if (root / "components").is_dir():
        kinds = {"components/" + entry.name for entry in (root / "components").iterdir()
                 if entry.is_dir() and entry.name not in SHARED_COMPONENT_FOLDERS}
    found = []
    for path in source_files(root):
        file = path.relative_to(root).as_posix()
        own = folder_of(file)
        floor = next((floor for floor in FLOORS if own in floor.folders), None)
        for number, quote, header in includes(root, path):
            header_folder = folder_of(header)
            # A quoted path always names a folder of the program; an angled one only when
            # such a folder exists (<QtCore/QString> is a library's).
            if quote != '"' and header.split("/", 1)[0] not in folders:
                continue
            if floor and floor.refuses(header_folder, header):
                found.append((file, number, header, f"which lies above the {floor.name}"))
            elif header_folder in kinds and own != header_folder and file != KIND_LIST:
                found.append((file, number, header, f"a header of a component kind, outside its folder"))
    return found


def kind_includes_outside(root, kinds, folders):
    """The same kind rule for the tests and benchmarks: a kind's header only in that kind's own
    tests (<tests>/components/<kind>/). Paths are given from the folder above the root."""
    found = []
    for path in source_files(root):
        file = path.relative_to(root.parent).as_posix()
        own = folder_of(path.relative_to(root).as_posix())
        for number, quote, header in includes(root, path):
            if quote != '"' and header.split("/", 1)[0] not in folders:
                continue
            header_folder = folder_of(header)
            if header_folder in kinds and own != header_folder:
                found.append((file, number, header, "a header of a component kind, outside its own tests"))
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
    parser = argparse.ArgumentParser(description="Fails when a file includes what its floor must not see.")
    parser.add_argument("root", help="the source root holding the program's folders")
    parser.add_argument("--baseline", help="includes that still pass, one 'file header' a line")
    parser.add_argument("--tests", action="append", default=[],
                        help="a folder of tests or benchmarks, held to the kind rule only")
    options = parser.parse_args(argv[1:])
    root = Path(options.root)
    present = [lower for lower in LOWER if (root / lower).is_dir()]
    if not present:
        # A wrong root would otherwise pass without looking at anything.
        print(f"{root}: none of the folders {', '.join(LOWER)} is there", file=sys.stderr)
        return 2
    baseline = read_baseline(options.baseline) if options.baseline else set()
    found = violations(root)
    folders = {entry.name for entry in root.iterdir() if entry.is_dir()}
    kinds = {"components/" + entry.name for entry in (root / "components").iterdir()
             if entry.is_dir() and entry.name not in SHARED_COMPONENT_FOLDERS} if (root / "components").is_dir() else set()
    for tests in options.tests:
        found += kind_includes_outside(Path(tests), kinds, folders)
    failed = False
    for file, line, header, reason in found:
        if (file, header) not in baseline:
            print(f'{file}:{line}: includes "{header}", {reason}')
            failed = True
    for file, header in sorted(baseline - {(file, header) for file, _, header, _ in found}):
        print(f'{file}: no longer includes "{header}"; take it off the baseline')
        failed = True
    if failed:
        return 1
    waiting = len(found)
    print("every floor holds" + (f" beyond the {waiting} includes of the baseline" if waiting else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
