#!/usr/bin/env python3
"""Shows that the include-floor check bites: on a copy of the lowest folder it passes, and
with one include of a higher folder planted in it, it fails naming that file and line and
nothing else; a baseline lets that include pass, and a stale baseline entry fails.
The same holds for the model and generation, the canvas core and the rule that a component
kind's header stays in its folder: each passes what it may include and fails on a planted one.
Usage: planted_include.py CHECK_SCRIPT SOURCE_ROOT
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def run(check, root, *options):
    result = subprocess.run([sys.executable, check, str(root), *options], capture_output=True, text=True,
                            timeout=120)
    return result.returncode, result.stdout + result.stderr


def fail(message, output):
    print(message)
    print(output)
    return 1


# Files of the higher floors: (file, includes it may hold, planted include, words of the report).
HIGHER = (
    ("model/Planted.cpp", ['"generation/GenerationContext.h"', '"components/common/VrenkDataGeneric.h"',
                           '"swf/SwfCompiler.h"', '"values/HyperLink.h"'],
     '"app/ApplicationSettings.h"', "which lies above the model and generation"),
    ("generation/Planted.cpp", ['"model/WebProject.h"'],
     '"components/text/VrenkDataText.h"', "which lies above the model and generation"),
    ("canvas/Planted.cpp", ['"inspector/WysiwygInspector.h"', '"model/WebProject.h"',
                            '"components/common/ComponentKindRegistry.h"'],
     '"inspector/WysiwygInspectorSheet.h"', "which lies above the canvas core"),
    ("canvas/PlantedKind.cpp", [], '"components/image/VrenkDataImage.h"', "which lies above the canvas core"),
    ("canvas/PlantedDialog.cpp", [], '"properties/WebPagePropertiesDlg.h"', "which lies above the canvas core"),
    ("inspector/Planted.cpp", ['"components/common/InspectorBackground.h"', '"components/media/MediaPlayerOptions.h"'],
     '"components/text/VrenkDataText.h"', "a header of a component kind, outside its folder"),
)
# Files that may include a kind's header: its own folder and the list of kinds.
KIND_INCLUDERS = ("components/text/VrenkModuleText.cpp", "components/ComponentKinds.cpp")


def plant_above_the_lower_floors(check, root):
    """Each higher floor passes with what it may include and fails, alone, on one planted include."""
    for file in KIND_INCLUDERS:
        (root / file).parent.mkdir(parents=True, exist_ok=True)
        (root / file).write_text('#include "components/text/VrenkDataText.h"\n', encoding="utf-8")
    for folder in ("common", "media", "image"):
        (root / "components" / folder).mkdir(parents=True, exist_ok=True)
    for file, allowed, _, _ in HIGHER:
        (root / file).parent.mkdir(parents=True, exist_ok=True)
        (root / file).write_text("".join(f"#include {header}\n" for header in allowed), encoding="utf-8")
    code, output = run(check, root)
    if code != 0:
        return 1, "the check fails on higher floors that include only what they may\n" + output
    for file, allowed, planted, reason in HIGHER:
        path = root / file
        clean = path.read_text(encoding="utf-8")
        path.write_text(clean + f"#include {planted}\n", encoding="utf-8")
        code, output = run(check, root)
        path.write_text(clean, encoding="utf-8")
        expected = f"{file}:{len(allowed) + 1}: includes {planted}, {reason}"
        if code != 1 or output.splitlines() != [expected]:
            return 1, f"the check does not report {expected} alone (exit {code})\n" + output
    # The tests: a kind's own tests may include it, another folder's tests may not.
    tests = root.parent / "tests"
    own = tests / "components" / "text" / "tst_Own.cpp"
    own.parent.mkdir(parents=True, exist_ok=True)
    own.write_text('#include "components/text/VrenkDataText.h"\n', encoding="utf-8")
    other = tests / "model" / "tst_Planted.cpp"
    other.parent.mkdir(parents=True, exist_ok=True)
    other.write_text('#include "model/WebProject.h"\n', encoding="utf-8")
    code, output = run(check, root, "--tests", str(tests))
    if code != 0:
        return 1, "the check fails on tests that include only their own kind\n" + output
    other.write_text('#include "model/WebProject.h"\n#include "components/image/VrenkDataImage.h"\n', encoding="utf-8")
    code, output = run(check, root, "--tests", str(tests))
    expected = ('tests/model/tst_Planted.cpp:2: includes "components/image/VrenkDataImage.h", '
                "a header of a component kind, outside its own tests")
    if code != 1 or output.splitlines() != [expected]:
        return 1, f"the check does not report {expected} alone (exit {code})\n" + output
    return 0, ""


def main(argv):
    if len(argv) != 3:
        print("usage: planted_include.py CHECK_SCRIPT SOURCE_ROOT")
        return 2
    check, source = argv[1], Path(argv[2])
    with tempfile.TemporaryDirectory() as work:
        root = Path(work)
        shutil.copytree(source / "records", root / "records")
        # Includes that stay allowed: another lower folder, a library's angled path, a
        # commented-out line and a generated form header.
        target = sorted((root / "records").glob("*.cpp"))[0]
        name = target.relative_to(root).as_posix()
        lines = target.read_text(encoding="utf-8").splitlines()
        allowed = ['#include "util/WebText.h"', "#include <QtCore/QString>",
                   '// #include "model/WebProject.h"', '#include "ui_ThemeColorDialog.h"']
        lines[1:1] = allowed
        target.write_text("\n".join(lines) + "\n", encoding="utf-8")

        code, output = run(check, root)
        if code != 0:
            return fail("the check fails on a lower folder that includes nothing above it", output)

        planted_line = len(allowed) + 3
        lines.insert(planted_line - 1, '#  include "model/WebProject.h"')
        target.write_text("\n".join(lines) + "\n", encoding="utf-8")
        code, output = run(check, root)
        if code != 1:
            return fail(f"the check passes over a planted include (exit {code})", output)
        reported = [line for line in output.splitlines() if line.startswith("records/")]
        if reported != [f'{name}:{planted_line}: includes "model/WebProject.h", which lies above the lower folders']:
            return fail(f"the check does not name {name}:{planted_line} alone", output)

        baseline = root / "baseline.txt"
        baseline.write_text(f"# waiting\n{name} model/WebProject.h\n", encoding="utf-8")
        code, output = run(check, root, "--baseline", str(baseline))
        if code != 0:
            return fail("the check fails on an include its baseline lists", output)
        baseline.write_text(f"{name} model/WebProject.h\n{name} app/Gone.h\n", encoding="utf-8")
        code, output = run(check, root, "--baseline", str(baseline))
        if code != 1 or "app/Gone.h" not in output:
            return fail("the check keeps a baseline entry that no longer occurs", output)

        higher = Path(work) / "higher"
        shutil.copytree(source / "records", higher / "records")
        code, output = plant_above_the_lower_floors(check, higher)
        if code:
            return fail(output, "")

        # A folder without any lower folder is a wrong root, not a clean one.
        code, output = run(check, root / "records")
        if code == 0:
            return fail("the check passes on a root without any lower folder", output)
    print("the check passes a clean copy, names the planted include and keeps its baseline exact")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
