#!/usr/bin/python3
"""Packs the page in a browser into its folder: index.html, which holds the whole page (the
compiled program with its WebAssembly and the licence of the maths inside it, the shell's script
and styles, and the two fonts, subset to the glyphs the page shows and packed as WOFF2 under a
family name of their own, with their licence), and beside it what a web host serves it with: the
service worker, the web app manifest and the program's icon. The shell's script is minified with
Debian's terser (node-terser), run by NODE.

Usage: pack_page.py --module orvane.js --shell SHELL_DIR --script FILE... --font REGULAR BOLD
                    --font-licence FILE --program-licence FILE --icon SVG --rsvg-convert PATH
                    --title TITLE --description TEXT --node NODE --terser DIR --out DIR

The folder is written beside DIR and put in its place whole, so that it holds this build's files
and nothing else. Needs Debian's python3-fonttools and python3-brotli.
"""
import argparse
import base64
import hashlib
import io
import json
import pathlib
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The characters of every text the page draws in its own font: the panel, the plot's labels and
# the help and about boxes are printable ASCII.
PAGE_CHARACTERS = range(0x20, 0x7F)
FAMILY = "Orvane Mono"
# What the font keeps of its names: the copyright, the style, the version, the designer, the
# vendor's address, and the licence with its address; the family's names are the subset's own.
KEPT_NAME_IDS = (0, 2, 5, 8, 11, 13, 14)
# The icon's sizes beside the page: a home screen's (the manifest's two, and the 180 pixels a
# phone that reads no manifest takes).
ICON_SIZES = (180, 192, 512)


def subset_font(path, bold):
    """The font subset to the page's characters, renamed, as WOFF2."""
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = list(KEPT_NAME_IDS)
    options.layout_features = []  # fixed pitch: no kerning, no ligatures
    options.notdef_outline = True
    # The font's own date, not the build's: the same sources give the same page.
    font = TTFont(path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=PAGE_CHARACTERS)
    subsetter.subset(font)
    style = "Bold" if bold else "Regular"
    source = font["name"].getDebugName(4) or pathlib.Path(path).name
    names = {1: FAMILY, 3: f"{FAMILY} {style}: the page's characters of {source}",
             4: f"{FAMILY} Bold" if bold else FAMILY, 6: f"{FAMILY.replace(' ', '')}-{style}"}
    table = font["name"]
    table.names = [record for record in table.names if record.nameID not in names]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def font_faces(regular, bold, licence):
    """The fonts' @font-face rules, with the licence they come under."""
    text = licence.read_text(encoding="utf-8")
    if "*/" in text:
        sys.exit(f"{licence} would end the comment that carries it")
    rules = [f"/* The page's font, {FAMILY}: the printable ASCII characters of DejaVu Sans Mono,\n"
             f"   renamed as its licence asks. Its licence:\n\n{text}*/\n"]
    for path, weight in ((regular, "normal"), (bold, "bold")):
        data = base64.b64encode(subset_font(path, weight == "bold")).decode()
        rules.append(f'@font-face {{\n    font-family: "{FAMILY}";\n    font-weight: {weight};\n'
                     f'    src: url("data:font/woff2;base64,{data}") format("woff2");\n}}\n')
    return "".join(rules)


def source_hash(text):
    """The Content-Security-Policy's name for an inline script or style."""
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


# Reads a script on stdin, writes it minified: names inside the shell's scope made short, comments
# and blanks dropped. What the page leaves for others (window.orvanePage) keeps its name.
MINIFY = """
const { minify } = require(process.argv[1]);
let source = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => { source += chunk; });
process.stdin.on("end", () => minify(source, { ecma: 2017, compress: true, mangle: true })
    .then((out) => process.stdout.write(out.code))
    .catch((error) => { console.error(String(error)); process.exit(1); }));
"""


def minified(text, node, terser):
    """The shell's script through terser: 36 kB of commented source come to 15 kB."""
    done = subprocess.run([node, "-e", MINIFY, str(pathlib.Path(terser).resolve())],
                          input=text, capture_output=True, text=True, check=False)
    if done.returncode != 0 or not done.stdout:
        sys.exit(f"terser could not minify the shell's script: {done.stderr.strip()}")
    return done.stdout + "\n"


def page_script(module, scripts, licence, node, terser):
    """The licence of the maths compiled into the program, the compiled program (emscripten's
    output, minified already), then the shell's files, minified, as one script of their own
    scope."""
    # Line comments: the terms hold "*/", which would end a block comment.
    terms = "".join(f"// {line}".rstrip() + "\n"
                    for line in licence.read_text(encoding="utf-8").splitlines())
    parts = ["// The program's sin, cos, log10 and pow are musl's, under these terms:\n//\n" + terms,
             pathlib.Path(module).read_text(encoding="utf-8").rstrip() + "\n"]
    shell = ["(function () {\n\"use strict\";\n"]
    for script in scripts:
        shell.append(pathlib.Path(script).read_text(encoding="utf-8"))
    shell.append("})();\n")
    parts.append(minified("".join(shell), node, terser))
    text = "".join(parts)
    if "</script" in text.lower():
        sys.exit("the page's script holds '</script', which would end it inside index.html")
    return text


def fill(template, values):
    for name, value in values.items():
        if f"@{name}@" not in template:
            sys.exit(f"the template has no @{name}@")
        template = template.replace(f"@{name}@", value)
    return template


def write_folder(args, folder):
    shell = pathlib.Path(args.shell)
    style = font_faces(args.font[0], args.font[1], pathlib.Path(args.font_licence)) + \
        (shell / "orvane.css").read_text(encoding="utf-8")
    script = page_script(args.module, args.script, pathlib.Path(args.program_licence),
                         args.node, args.terser)
    page = fill((shell / "index.html.in").read_text(encoding="utf-8"), {
        "TITLE": args.title, "SCRIPT_HASH": source_hash(script), "STYLE_HASH": source_hash(style),
        "STYLE": style, "SCRIPT": script})
    (folder / "index.html").write_text(page, encoding="utf-8")

    icons = [{"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"}]
    shutil.copyfile(args.icon, folder / "icon.svg")
    for size in ICON_SIZES:
        name = f"icon-{size}.png"
        subprocess.run([args.rsvg_convert, "-w", str(size), "-h", str(size), "-o",
                        str(folder / name), args.icon], check=True)
        if size != 180:
            icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png"})
    short_name = args.title.split(" - ")[0]
    manifest = {"name": short_name, "short_name": short_name, "description": args.description,
                "id": "./", "start_url": "./index.html", "scope": "./", "display": "standalone",
                "background_color": "#d6d6d6", "theme_color": "#dcdcdc", "icons": icons}
    (folder / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n",
                                                 encoding="utf-8")

    # The service worker keeps every file beside it; its cache is named by this build's bytes.
    files = sorted(path.name for path in folder.iterdir())
    build = hashlib.sha256()
    for name in files:
        build.update(name.encode() + b"\0" + (folder / name).read_bytes())
    worker = fill((shell / "service-worker.js.in").read_text(encoding="utf-8"), {
        "BUILD": build.hexdigest()[:16], "FILES": json.dumps(files)})
    (folder / "service-worker.js").write_text(worker, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", required=True)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--script", nargs="+", required=True)
    parser.add_argument("--font", nargs=2, required=True, metavar=("REGULAR", "BOLD"))
    parser.add_argument("--font-licence", required=True)
    parser.add_argument("--program-licence", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--rsvg-convert", required=True)
    parser.add_argument("--title", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--node", required=True)
    parser.add_argument("--terser", required=True, help="the folder of the terser module")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    out = pathlib.Path(args.out)
    fresh, old = out.with_name(out.name + ".new"), out.with_name(out.name + ".old")
    for leftover in (fresh, old):
        shutil.rmtree(leftover, ignore_errors=True)
    fresh.mkdir(parents=True)
    write_folder(args, fresh)
    if out.exists():
        out.rename(old)
    fresh.rename(out)
    shutil.rmtree(old, ignore_errors=True)


if __name__ == "__main__":
    main()
