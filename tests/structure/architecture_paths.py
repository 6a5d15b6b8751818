#!/usr/bin/env python3
"""Fails when a document names a file or folder that is not there, so that
a renamed or removed source shows in the map of the code at once.

Usage: architecture_paths.py [--rooted] SOURCE_DIR DOCUMENT...

What counts as a path:
- a markdown link's target, relative to the document (web addresses and
  anchors aside);
- a name in backticks that holds a '/' or ends in a file extension of the
  project, with nothing but name characters: `render/page_renderer.cpp`,
  `src/render/cairo`, `gtk/`, `page/*_layout`, but not `renderPage`,
  `orvane_render` or `ID_AMPLITUDE_UP`.
A backticked path may be relative to src/ or to the source directory. A
name ending in '/' with no other '/' is a folder name found somewhere under
src/ (each layer's `gtk/`); a '*' matches as in the shell, also against a
file's name without its extension (`page/*_layout` are the *_layout.cpp
and .h files); a bare file name is a file of that name anywhere in the
source directory.

With --rooted (the README and the other docs, which also name MIME types,
build trees and installed files) only a backticked name that starts with a
folder at the top of the source directory counts (`src/painter/msw`,
`tests/docs/`), besides the links; a folder given as a DOCUMENT stands for
its .md files, and a document may name no path at all.
"""

import glob
import os
import pathlib
import re
import sys

BACKTICKED = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")
PATH_LIKE = re.compile(r"[\w.*+/-]+")
EXTENSIONS = {".cpp", ".h", ".in", ".py", ".sh", ".md", ".txt", ".cmake", ".json", ".jq",
              ".supp", ".xml", ".png", ".svg"}


def names_a_path(token):
    return (PATH_LIKE.fullmatch(token) is not None and not token.startswith("/")
            and ("/" in token or pathlib.PurePath(token).suffix in EXTENSIONS))


def rooted(root, token):
    """Whether the name starts with a folder at the top of the source tree."""
    first = token.split("/")[0]
    return ("/" in token and not first.startswith((".", "build"))
            and (root / first).is_dir())


def files_under(root):
    """Every file of the source tree, build trees and hidden folders aside."""
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if not s.startswith((".", "build"))]
        for name in files:
            yield pathlib.Path(folder, name)


def exists(root, token, bases, only_rooted=False):
    if token.endswith("/") and token.count("/") == 1 and not only_rooted:
        return any(path.is_dir() for path in (root / "src").rglob(token.rstrip("/")))
    if "/" not in token:
        return any(path.name == token for path in files_under(root))
    for base in bases:
        if "*" in token:
            pattern = str(base / token)
            if glob.glob(pattern) or glob.glob(pattern + ".*"):
                return True
        elif (base / token).exists():
            return True
    return False


def missing_paths(root, document, only_rooted=False):
    """(line number, token, where it was looked for) of every path not found."""
    missing = []
    text = document.read_text(encoding="utf-8")
    checked = 0
    for number, line in enumerate(text.splitlines(), start=1):
        for token in BACKTICKED.findall(line):
            if names_a_path(token) and (not only_rooted or rooted(root, token)):
                checked += 1
                if only_rooted and not exists(root, token, [root], only_rooted):
                    missing.append((number, f"`{token}`", "in the source directory"))
                elif not only_rooted and not exists(root, token, [root / "src", root]):
                    missing.append((number, f"`{token}`", "under src/ or the source directory"))
        for target in LINK.findall(line):
            target = target.split("#")[0]
            if not target or re.match(r"[a-z]+:", target):
                continue
            checked += 1
            if not (document.parent / target).exists():
                missing.append((number, f"({target})", f"beside {document.name}"))
    return checked, missing


def documents(arguments):
    for argument in map(pathlib.Path, arguments):
        yield from sorted(argument.glob("*.md")) if argument.is_dir() else [argument]


def main(arguments):
    only_rooted = arguments[:1] == ["--rooted"]
    arguments = arguments[1:] if only_rooted else arguments
    if len(arguments) < 2:
        print("usage: architecture_paths.py [--rooted] SOURCE_DIR DOCUMENT...", file=sys.stderr)
        return 2
    root = pathlib.Path(arguments[0])
    failed = False
    for document in documents(arguments[1:]):
        checked, missing = missing_paths(root, document, only_rooted)
        for number, token, where in missing:
            print(f"{document}:{number}: {token} is no file or folder {where}")
        if checked == 0 and not only_rooted:
            print(f"{document}: names no path at all; is it the right document?")
        failed = failed or bool(missing) or (checked == 0 and not only_rooted)
        print(f"{document}: {checked} paths, {len(missing)} not found")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
