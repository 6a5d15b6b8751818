#!/usr/bin/env python3
"""CPU time of the real program against the direct-form yardstick, side by side in one run.

Usage: real_program.py ORVANE_EXECUTABLE [--repaints N] [--runs R]

Builds yardstick/direct_form.cpp (the page's costly work in its most direct form) with wx-config,
starts each program alone on its own Xvfb display and presses Alt-R: N times in the start state
and twice in dynamic mode (Alt-D, 85 passes). After each key it waits until the process has used
no CPU for 0.25 s and counts the CPU time of the whole process (all threads, user + system, from
/proc). Then, still in dynamic mode, the program's Copy: Ctrl-C and one request for each picture
format on the clipboard (xclip), with the peak resident memory during the copy and the resident
memory after it. Then how long the window is away after Ctrl-C, in one pass and in dynamic mode:
from the key to the first clipboard TARGETS request that the program answers with its pictures,
the median of five copies each. Then the command line, without a display, start to exit:
--figures and an 85-pass PDF and SVG, the median of three runs each, against the yardstick's
repaints; a one-pass export in each format against the floor of an export (yardstick/bare_export.c:
a page like this one drawn and written by cairo and pango-cairo alone), the two run in turns, the
median of 15 each; and the time Inkscape takes to open the one-pass and the 85-pass SVG (where
Inkscape is installed). Prints every figure and each target as a ratio against the yardstick or
the floor from the same run; with --web, the page in a browser too (bench/web_page.py). Needs:
g++, cc, wx-config, pkg-config with pangocairo, Xvfb, xdotool, xclip.
"""
import argparse, json, os, shutil, statistics, subprocess, sys, tempfile, time

here = os.path.dirname(os.path.realpath(__file__))
TICK_MS = 1000.0 / os.sysconf("SC_CLK_TCK")
TARGETS = ((1, "one-pass repaint", 0.08), (85, "85-pass repaint", 0.012),
           ("copy", "85-pass Copy, each format asked for once", 0.03))
# The window after Ctrl-C in dynamic mode, against the same in one pass.
AWAY_LIMIT = 1.5
# Inkscape opening the 85-pass SVG, against the one-pass SVG.
INKSCAPE_LIMIT = 1.5


def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def status_kb(pid, field):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


def wait_idle(pid, quiet=0.25):
    last = cpu_ticks(pid)
    for _ in range(2400):
        time.sleep(quiet)
        now = cpu_ticks(pid)
        if now == last:
            return
        last = now


def without_display():
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def process_ms(argv, env, cwd=None):
    """CPU time of one whole process, all threads, user and system, its output dropped."""
    child = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed")
    return (usage.ru_utime + usage.ru_stime) * 1000.0


def command_line_ms(exe, *arguments, runs=3):
    """Median CPU time of the whole process, start to exit, without a display."""
    with tempfile.TemporaryDirectory() as work:
        return statistics.median(process_ms([exe, *arguments], without_display(), work)
                                 for _ in range(runs))


# Each command line with its yardstick (the one-pass or 85-pass repaint) and its target ratio.
COMMAND_LINES = ((("--seed", "1", "--figures"), 1, 0.45),
                 (("--seed", "1", "--dynamic", "--export", "page.svg"), 85, 0.01),
                 (("--seed", "1", "--dynamic", "--export", "page.pdf"), 85, 0.01))
# A one-pass export of each format against the floor's export of the same format.
EXPORT_FORMATS = ("svg", "pdf", "png")
EXPORT_LIMIT = 1.2
EXPORT_RUNS = 15


def build_floor(folder):
    """The floor of an export, built with cc and pangocairo as a system's own program would be."""
    floor = os.path.join(folder, "bare-export")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "pangocairo", "cairo-pdf",
                            "cairo-svg"], capture_output=True, text=True, check=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(here, "yardstick", "bare_export.c"),
                    *flags], check=True)
    return floor


def report_exports(exe, floor):
    """Each one-pass export against the floor's, in turns, so that both see the same machine."""
    env = without_display()
    with tempfile.TemporaryDirectory() as work:
        for extension in EXPORT_FORMATS:
            out = os.path.join(work, "page." + extension)
            ours, theirs = [], []
            for _ in range(EXPORT_RUNS):
                theirs.append(process_ms([floor, out, extension], env))
                ours.append(process_ms([exe, "--seed", "7", "--export", out], env))
            mine, bare = statistics.median(ours), statistics.median(theirs)
            ratio = mine / bare
            print(f"  orvane --seed 7 --export page.{extension}: {mine:6.1f} ms CPU, the floor's "
                  f"{bare:5.1f} ms, ratio {ratio:.2f} (at most {EXPORT_LIMIT:g})  "
                  f"{'met' if ratio <= EXPORT_LIMIT else 'MISSED'}")


# The page in a browser (bench/web_page.py): its paints against the yardstick's repaints of as many
# passes, and from opening its file to its first paint, in milliseconds.
WEB_TARGETS = ((1, "page in a browser, one-pass paint", 0.15),
               (85, "page in a browser, 85-pass paint", 0.012))
WEB_OPEN_LIMIT_MS = 300
# A key's whole cost in the browser (Alt-R, its tasks' CPU time less a key's that does nothing),
# against the yardstick's one-pass repaint and against the page's paint alone in the same run.
WEB_KEY_LIMIT = 0.10
WEB_KEY_PAINT_LIMIT = 1.5


def report_web(web_dir, theirs):
    """The page's paints in headless Chromium, from the same run as the window's figures."""
    run = subprocess.run(["/usr/bin/python3", os.path.join(here, "web_page.py"), web_dir],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print(f"  page in a browser: not measured ({run.stderr.strip().splitlines()[-1:]})")
        return
    page = json.loads(run.stdout)
    for passes, title, limit in WEB_TARGETS:
        ratio = page[str(passes)] / theirs[passes]
        print(f"  {title}: {page[str(passes)]:.1f} ms, {ratio:.3f} of the direct form's "
              f"{passes}-pass repaint (at most {limit:g})  {'met' if ratio <= limit else 'MISSED'}")
    print(f"  page in a browser, opening to first paint: {page['open']:.0f} ms (at most "
          f"{WEB_OPEN_LIMIT_MS})  {'met' if page['open'] <= WEB_OPEN_LIMIT_MS else 'MISSED'}")
    key, paint = page["key"], page["paint_beside_keys"]
    ratio = key / theirs[1]
    print(f"  page in a browser, a key's whole cost: {key:.1f} ms of task CPU time, {ratio:.3f} of the "
          f"direct form's 1-pass repaint (at most {WEB_KEY_LIMIT:g})  "
          f"{'met' if ratio <= WEB_KEY_LIMIT else 'MISSED'}")
    ratio = key / paint
    print(f"  page in a browser, a key's whole cost against its paint alone ({paint:.1f} ms): "
          f"{ratio:.2f} (at most {WEB_KEY_PAINT_LIMIT:g})  "
          f"{'met' if ratio <= WEB_KEY_PAINT_LIMIT else 'MISSED'}")


# The trace as data, against the figures alone.
TRACE_LIMIT = 1.5


def report_command_lines(exe, theirs):
    measured = {}
    for arguments, passes, limit in COMMAND_LINES:
        ms = command_line_ms(exe, *arguments)
        measured[arguments] = ms
        ratio = ms / theirs[passes]
        print(f"  orvane {' '.join(arguments)}: {ms:7.1f} ms CPU, {ratio:.3f} of the direct form's "
              f"{passes}-pass repaint (at most {limit:g})  {'met' if ratio <= limit else 'MISSED'}")
    trace = command_line_ms(exe, "--seed", "1", "--trace=csv")
    ratio = trace / measured[("--seed", "1", "--figures")]
    print(f"  orvane --seed 1 --trace=csv: {trace:7.1f} ms CPU, {ratio:.2f} of --figures "
          f"(at most {TRACE_LIMIT:.1f})  {'met' if ratio <= TRACE_LIMIT else 'MISSED'}")


def away_after_copy(pid, key, clip, env, copies=5):
    """Median seconds from Ctrl-C to the first TARGETS request the window answers with its
    pictures: a text of ours holds the clipboard before each key, so an answer with image/png is
    the program's own, given once its event loop runs again."""
    times = []
    for _ in range(copies):
        holder = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=env,
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        holder.stdin.write(b"bench-marker")
        holder.stdin.close()
        while clip() != b"bench-marker":
            time.sleep(0.01)
        wait_idle(pid)
        start = time.monotonic()
        key("ctrl+c")
        while b"image/png" not in clip("-t", "TARGETS"):
            pass
        times.append(time.monotonic() - start)
        holder.wait(timeout=30)
        wait_idle(pid)
    return sorted(times)[len(times) // 2]


def inkscape_seconds(exe, passes, runs=3):
    """Median wall time of Inkscape opening the page's SVG of `passes` passes and writing a PNG."""
    if shutil.which("inkscape") is None:
        return None
    env = without_display()
    times = []
    with tempfile.TemporaryDirectory() as work:
        svg = os.path.join(work, "page.svg")
        subprocess.run([exe, "--seed", "1", *(["--dynamic"] if passes > 1 else []), "--export", svg],
                       env=env, check=True)
        for _ in range(runs):
            start = time.monotonic()
            subprocess.run(["inkscape", svg, "--export-type=png", f"--export-filename={work}/p.png"],
                           env=dict(env, HOME=work), check=True, capture_output=True)
            times.append(time.monotonic() - start)
    return sorted(times)[len(times) // 2]


def report_inkscape(exe):
    one, dynamic = inkscape_seconds(exe, 1), inkscape_seconds(exe, 85)
    if one is None:
        print("  Inkscape: not installed, not measured")
        return
    ratio = dynamic / one
    print(f"  Inkscape opening the SVG: one pass {one:.2f} s, 85 passes {dynamic:.2f} s, ratio "
          f"{ratio:.2f} (at most {INKSCAPE_LIMIT:.1f})  {'met' if ratio <= INKSCAPE_LIMIT else 'MISSED'}")


def free_display():
    for n in range(140, 400):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    sys.exit("no free X display number")


def measure(exe, title, repaints, copy=False):
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display)
    app = None
    try:
        time.sleep(1)
        app = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        key = lambda k: subprocess.run(["xdotool", "key", k], env=env, check=True)
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}"],
                                   env=env, capture_output=True, text=True).stdout.split()
            if found:
                subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], env=env)
                break
            time.sleep(0.1)
        else:
            sys.exit(f"{exe}: no window titled {title!r}")
        result = {}
        for passes, count in ((1, repaints), (85, 2)):
            if passes == 85:
                key("alt+d")
            wait_idle(app.pid)
            start = cpu_ticks(app.pid)
            for _ in range(count):
                key("alt+r")
                wait_idle(app.pid)
            result[passes] = (cpu_ticks(app.pid) - start) * TICK_MS / count
        if copy:
            clip = lambda *a: subprocess.run(["xclip", "-selection", "clipboard", *a, "-o"], env=env,
                                             capture_output=True, timeout=120).stdout
            result["away"] = {85: away_after_copy(app.pid, key, clip, env)}
            result["before_kb"] = status_kb(app.pid, "VmRSS")
            # Resets the peak resident size, so the peak read below is the copy's.
            with open(f"/proc/{app.pid}/clear_refs", "w") as clear:
                clear.write("5")
            start = cpu_ticks(app.pid)
            key("ctrl+c")
            wait_idle(app.pid)
            formats = [f for f in clip("-t", "TARGETS").decode(errors="replace").split() if "/" in f]
            sizes = []
            for f in formats:
                sizes.append(len(clip("-t", f)))
                wait_idle(app.pid)
            result["copy"] = (cpu_ticks(app.pid) - start) * TICK_MS
            result["formats"] = [f"{f} {n / 1e6:.2f} MB" for f, n in zip(formats, sizes)]
            result["peak_kb"] = status_kb(app.pid, "VmHWM")
            result["after_kb"] = status_kb(app.pid, "VmRSS")
            key("alt+d")
            result["away"][1] = away_after_copy(app.pid, key, clip, env)
        return result
    finally:
        if app:
            app.kill()
            app.wait()
        xvfb.kill()
        xvfb.wait()


def report(ours, theirs):
    for passes in (1, 85):
        print(f"  {passes:2d} pass{'es' if passes > 1 else '  '}: Orvane {ours[passes]:7.1f} ms CPU, "
              f"direct form {theirs[passes]:7.1f} ms CPU, ratio {ours[passes] / theirs[passes]:.3f}")
    print(f"  85-pass Copy ({', '.join(ours['formats'])}, each asked for once): "
          f"Orvane {ours['copy']:7.1f} ms CPU, {ours['copy'] / theirs[85]:.3f} of the direct form's "
          f"85-pass repaint")
    growth = 100.0 * (ours["after_kb"] - ours["before_kb"]) / ours["before_kb"]
    print(f"  memory: {ours['before_kb'] / 1024:.1f} MB resident before the copy, peak "
          f"{ours['peak_kb'] / 1024:.1f} MB during it, {ours['after_kb'] / 1024:.1f} MB after "
          f"({growth:+.1f} %, target within 25 %: {'met' if growth <= 25 else 'MISSED'})")
    for key, title, limit in TARGETS:
        ratio = ours[key] / theirs[85 if key == "copy" else key]
        print(f"  target {title}: {ratio:.3f} (at most {limit:g})  "
              f"{'met' if ratio <= limit else 'MISSED'}")
    away = ours["away"]
    ratio = away[85] / away[1]
    print(f"  window away after Ctrl-C: one pass {away[1] * 1000:.0f} ms, 85 passes "
          f"{away[85] * 1000:.0f} ms, ratio {ratio:.2f} (at most {AWAY_LIMIT:.1f})  "
          f"{'met' if ratio <= AWAY_LIMIT else 'MISSED'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("orvane")
    parser.add_argument("--repaints", type=int, default=12)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--web", help="the page built for a browser (build/web), measured too")
    args = parser.parse_args()
    build = tempfile.mkdtemp(prefix="direct-form.")
    try:
        yardstick = os.path.join(build, "direct-form")
        flags = subprocess.run(["wx-config", "--cxxflags", "--libs"], capture_output=True, text=True,
                               check=True).stdout.split()
        subprocess.run(["g++", "-O2", "-o", yardstick, os.path.join(here, "yardstick", "direct_form.cpp"),
                        *flags], check=True)
        floor = build_floor(build)
        for run in range(1, args.runs + 1):
            ours = measure(os.path.abspath(args.orvane), "Orvane - v", args.repaints, copy=True)
            theirs = measure(yardstick, "Orvane reference", args.repaints)
            print(f"Real program against the direct form, run {run} of {args.runs}:")
            report(ours, theirs)
            if args.web:
                report_web(args.web, theirs)
            report_command_lines(os.path.abspath(args.orvane), theirs)
            report_exports(os.path.abspath(args.orvane), floor)
            report_inkscape(os.path.abspath(args.orvane))
    finally:
        shutil.rmtree(build, ignore_errors=True)


if __name__ == "__main__":
    main()
