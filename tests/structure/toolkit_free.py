#!/usr/bin/env python3
"""Compiles every source and header of the given folders of src/ with no include path but theirs,
and fails on any header they reach that belongs neither to them nor to the C and C++ libraries.

Usage: toolkit_free.py COMPILER SRC_DIR FOLDER... [--include DIR]... [--allow PACKAGE]...

The model, the page, the drawing core and the other layers below the shells are built for any
shell, a browser's compiler among them: none may include the toolkit, cairo or pango, directly or
through another header. Some of those headers lie on the compiler's own search path
(/usr/include/cairo/cairo.h is reached as <cairo/cairo.h>), so compiling alone proves nothing: the
compiler lists every header a source reaches (-M), and each must lie in one of the FOLDERs or an
--include DIR (generated headers), or be installed by the C library's, the kernel's or the
compiler's own Debian packages (dpkg -S), or by a PACKAGE given with --allow (the cairo painter
may reach cairo and pango). Prints each failure and exits 1 if any.
"""
import argparse, os, pathlib, re, subprocess, sys

# The packages whose headers every layer may include: the C and C++ standard libraries.
STANDARD = re.compile(r"^(libc6-dev|linux-libc-dev|libstdc\+\+-\d+-dev|libgcc-\d+-dev|gcc-\d+"
                      r"|libc6-dev-[a-z0-9]+-cross)$")


def owners(paths):
    """The Debian package of each header, by path; None where dpkg knows none."""
    found = {}
    if not paths:
        return found
    result = subprocess.run(["dpkg", "-S", *sorted(paths)], capture_output=True, text=True)
    for line in result.stdout.splitlines():
        packages, _, path = line.partition(": ")
        for package in packages.split(", "):
            found.setdefault(path, set()).add(package.split(":")[0])
    return found


def headers_reached(compiler, includes, source):
    result = subprocess.run([compiler, "-std=c++17", "-M", "-x", "c++", *includes, str(source)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return None, result.stderr.strip()
    words = result.stdout.replace("\\\n", " ").split()
    return [w for w in words[1:] if not w.endswith(":")], ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("compiler")
    ap.add_argument("src")
    ap.add_argument("folders", nargs="+")
    ap.add_argument("--include", action="append", default=[])
    ap.add_argument("--allow", action="append", default=[])
    a = ap.parse_args()
    src = pathlib.Path(a.src)
    own = [src / folder for folder in a.folders] + [pathlib.Path(d) for d in a.include]
    includes = [f"-I{d}" for d in own]
    own_real = [os.path.realpath(d) + os.sep for d in own]

    reached = {}
    failed = 0
    checked = 0
    for folder in a.folders:
        for source in sorted((src / folder).iterdir()):
            if source.suffix not in (".cpp", ".h"):
                continue
            checked += 1
            headers, error = headers_reached(a.compiler, includes, source)
            if headers is None:
                failed += 1
                print(f"{source.relative_to(src)} does not compile with its own include paths:")
                print(error)
                continue
            for header in headers:
                real = os.path.realpath(header)
                if not any(real.startswith(d) for d in own_real):
                    reached.setdefault(real, set()).add(str(source.relative_to(src)))

    known = owners(reached)
    for header, sources in sorted(reached.items()):
        packages = known.get(header, set())
        if any(STANDARD.match(p) or p in a.allow for p in packages):
            continue
        failed += 1
        owner = ", ".join(sorted(packages)) or "no package"
        print(f"{header} ({owner}) is reached from {', '.join(sorted(sources))}")
    if checked == 0:
        sys.exit("no source found")
    print(f"{checked} files of {', '.join(a.folders)} reach {len(reached)} headers beyond their "
          f"folders; {failed} failed")
    sys.exit(1 if failed else 0)


main()
