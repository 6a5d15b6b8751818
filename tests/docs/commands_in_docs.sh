#!/usr/bin/env bash
# Every command that the README and docs/ show in a shell block (a fence
# marked sh, bash, shell or console) is run here, or the table below says
# which test runs it instead or why none can. A block the table does not
# know fails, and so does a row whose block is gone, so the commands cannot
# drift from the program unseen.
# Usage: commands_in_docs.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The table: each block by its file and its first line, and how it is run:
# "run FUNCTION" runs it here with that function; "elsewhere: ..." and
# "not run: ..." say which test runs it or why none can.
known_files=() known_lines=() known_hows=()
known() {  # known FILE FIRST-LINE HOW
    known_files+=("$1") known_lines+=("$2") known_hows+=("$3")
}
known README.md "git clone <this repository> orvane && cd orvane" \
    "elsewhere: fresh.debian12 and fresh.debian13 clone the sources on fresh roots and run scripts/run.sh and scripts/test.sh --setup there as a user with sudo; scripts/test.sh --quick and scripts/test.sh are the test command that runs this test"
known README.md "scripts/install-deps.sh web && scripts/build-web.sh   # Debian's emscripten, into build/web/" \
    "elsewhere: fresh.debian12 and fresh.debian13 run it as written on fresh roots; web.build_page runs scripts/build-web.sh before the page's tests"
known README.md "# the page for A = 3.16 mV, No = -150 dBm/Hz, B = 5 MHz in dynamic mode" \
    "elsewhere: cli.readme_examples runs it with the built program as orvane and checks what it leaves; fresh.debian12 and fresh.debian13 run it with the program scripts/run.sh installed"
known docs/packaging.md "cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \\" \
    "run packagers_block"
for first_line in "# what the page plots, as numbers, and a plot of it with gnuplot" \
    "# marker 1 against the trace's highest sample and the highest last sample" \
    "# P(+-B/2)/Ptot in dB where nine key steps land, and for --bandwidth 5"; do
    known docs/command-line.md "$first_line" \
        "elsewhere: docs.statements runs every block of docs/command-line.md with the built program as orvane and checks what it prints against the text beside it"
done
known docs/testing.md "ORVANE_TEST_EXCLUDE='fresh|windows' scripts/test.sh" \
    "not run: it is the test command, which runs this test; run from here it would take 40 minutes and run this test again"
known docs/testing.md "build/fuzz/command_line_fuzz -max_total_time=600 -print_final_stats=1 \\" \
    "elsewhere: fuzz.command_line runs this target on the same two corpora for ORVANE_FUZZ_SECONDS (20 s) and fails on a crash or a sanitizer report; the ten minutes shown are a run by hand"

# The shell blocks of one Markdown file, each into its own numbered file in
# DIR. A console block keeps only its commands, the lines after "$ ".
extract_blocks() {  # extract_blocks FILE DIR
    awk -v dir="$2" '
        /^```/ && !inside && $0 ~ /^```(sh|bash|shell|console)[[:space:]]*$/ {
            inside = 1; console = ($0 ~ /console/); n++; file = sprintf("%s/%03d", dir, n)
            printf "" >file; next
        }
        /^```/ && !inside { other = !other; next }
        /^```[[:space:]]*$/ && inside { inside = 0; close(file); next }
        inside && !other {
            if (!console) print >file
            else if (sub(/^\$ /, "")) print >file
        }' "$1"
}

# The packagers' block, as written, from the root of a copy of the sources;
# its staging folder is one of this test's. It must leave the installed
# tree, with a program that prints its options, and the .deb.
packagers_block() {  # packagers_block BLOCK
    local copy=$work/sources staging=$work/staging
    mkdir "$copy"
    # The checkout's files as they are now, changes not yet committed too.
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null |
        tar -C "$copy" -xf -
    sed "s|/path/to/staging|$staging|g" "$1" >"$work/block.sh"
    (cd "$copy" && CMAKE_BUILD_PARALLEL_LEVEL=2 bash -euo pipefail "$work/block.sh" >"$work/block.log" 2>&1) ||
        { tail -n 40 "$work/block.log"; fail "the packagers' block ended with an error"; }
    # Read whole before they are searched: grep -q stops reading at its
    # first match, and the writer would fail on the closed pipe.
    local help contents
    help=$("$staging/usr/bin/orvane" --help)
    grep -q -- '--export' <<<"$help" || fail "the staged program prints no options"
    [[ -s $staging/usr/share/man/man1/orvane.1.gz ]] || fail "the staged tree has no man page"
    local debs=("$copy"/orvane_*.deb)
    [[ -s ${debs[0]} ]] || fail "cpack left no .deb in the source root"
    contents=$(dpkg-deb -c "${debs[0]}")
    grep -q ' ./usr/bin/orvane$' <<<"$contents" || fail "the .deb holds no usr/bin/orvane"
    echo "packagers' block: staged tree and ${debs[0]##*/}"
}

cd "$source_dir"
seen=()
ran=0
for markdown in README.md docs/*.md; do
    mkdir -p "$work/blocks/$markdown"
    extract_blocks "$markdown" "$work/blocks/$markdown"
    for block in "$work/blocks/$markdown"/*; do
        [[ -e $block ]] || continue
        first_line=$(head -n 1 "$block")
        how=""
        for i in "${!known_files[@]}"; do
            if [[ ${known_files[i]} == "$markdown" && ${known_lines[i]} == "$first_line" ]]; then
                how=${known_hows[i]}
                seen[i]=1
            fi
        done
        [[ -n $how ]] || fail "$markdown has a shell block this test does not know, starting: $first_line"
        case $how in
            "run "*) ${how#run } "$block"; ran=$((ran + 1)) ;;
            *) echo "$markdown, $first_line: $how" ;;
        esac
    done
done
for i in "${!known_files[@]}"; do
    [[ -n ${seen[i]:-} ]] || fail "no longer in ${known_files[i]}: ${known_lines[i]}"
done
echo "PASS: ${#known_files[@]} blocks known, $ran run here"
