#!/usr/bin/env python3
"""Fails where the given folders of src/ call a maths function of the C or
C++ library that C libraries round differently: sin, cos, log10, pow and
their kin. Those numbers come from src/maths (maths::sin, ...), the same
bits on every platform. sqrt, floor, fabs and the like are exact
everywhere, and allowed. Prints each call with its place and exits 1 if any.

Usage: library_maths_calls.py SRC_DIR FOLDER...
"""

import pathlib
import re
import sys

ROUNDED = ("sin cos tan asin acos atan atan2 sinh cosh tanh asinh acosh atanh exp exp2 expm1 "
           "log log10 log2 log1p pow cbrt hypot erf erfc tgamma lgamma").split()
# A call of one of them by its own name or through std::, not maths::sin
# or a member of that name.
CALL = re.compile(r"(?<![\w.>])(?:std\s*::\s*|::\s*)?(?<!maths::)\b(" + "|".join(ROUNDED)
                  + r")[fl]?\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\])*\"", re.DOTALL)


def calls(text):
    """(line, name) of each call, comments and strings left out."""
    kept = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for match in CALL.finditer(kept):
        yield kept.count("\n", 0, match.start()) + 1, match.group(0).rstrip("( ")


def main():
    src, *folders = sys.argv[1:]
    found = 0
    checked = 0
    for folder in folders:
        for source in sorted(pathlib.Path(src, folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            checked += 1
            for line, name in calls(source.read_text(encoding="utf-8")):
                found += 1
                print(f"{source}:{line}: {name}: take it from portable_maths.h (maths::)")
    if checked == 0:
        sys.exit("no source found")
    print(f"{checked} files of {', '.join(folders)}: {found} calls of the library's rounded maths")
    sys.exit(1 if found else 0)


main()
