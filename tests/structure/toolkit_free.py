#!/usr/bin/env python3
"""Compiles every source and header of the given folders of src/ with no include path but theirs.

Usage: toolkit_free.py COMPILER SRC_DIR FOLDER...

The model, the page and the drawing core are built for any shell, a browser's compiler among them:
none may include the toolkit, cairo or pango, directly or through another header. Their headers
are not on this compiler's own path, so a source that includes one fails here. Prints each
failure and exits 1 if any.
"""
import pathlib, subprocess, sys


def main():
    compiler, src, *folders = sys.argv[1:]
    src = pathlib.Path(src)
    includes = [f"-I{src / folder}" for folder in folders]
    failed = 0
    checked = 0
    for folder in folders:
        for source in sorted((src / folder).iterdir()):
            if source.suffix not in (".cpp", ".h"):
                continue
            checked += 1
            result = subprocess.run([compiler, "-std=c++17", "-fsyntax-only", "-x", "c++",
                                     *includes, str(source)], capture_output=True, text=True)
            if result.returncode != 0:
                failed += 1
                print(f"{source.relative_to(src)} does not compile without the toolkit:")
                print(result.stderr.strip())
    if checked == 0:
        sys.exit("no source found")
    print(f"{checked} files of {', '.join(folders)} compiled with their own include paths alone;"
          f" {failed} failed")
    sys.exit(1 if failed else 0)


main()
