#!/usr/bin/env python3
"""The figures --figures printed are the ones the page's panel shows.

Usage: figures_on_the_page.py FIGURES.json PAGE.svg
Each panel line is made from the printed figures with the panel's own
formats and must be one of the page's texts.
"""
import html
import json
import re
import sys

figures = json.load(open(sys.argv[1]))
value = {(f["name"], f["unit"]): f["value"] for f in figures["figures"]}
texts = {html.unescape(t) for t in re.findall(r"<text [^>]*>([^<]*)</text>", open(sys.argv[2]).read())}

def v(name, unit):
    return value[(name, unit)]

lines = [
    "A = %5.2f mV (%4.1f ohm), No = %6.1f dBm/Hz" % (v("A", "mV"), 50.0, v("No", "dBm/Hz")),
    "Ref = %5.1f dBm, B = %5.1f MHz" % (v("Ref", "dBm"), v("B", "MHz")),
    "P(+-B/2)/Ptot = %5.2f dB (%4.2f %%)" % (v("P(+-B/2)/Ptot", "dB"), v("P(+-B/2)/Ptot", "%")),
    "Post/Ptot     = %5.2f dB (%4.2f %%)" % (v("Post/Ptot", "dB"), v("Post/Ptot", "%")),
    "Ne(B) = %6.2f dBm" % v("Ne(B)", "dBm"),
    "Pe    = %6.2f dBm" % v("Pe", "dBm"),
    "Pe(B) = %6.2f dBm" % v("Pe(B)", "dBm"),
    "Post  = %6.2f dBm" % v("Post", "dBm"),
    "S/N   = %6.2f dB" % v("S/N", "dB"),
    "(G dipola)    = %5.3f dBi (%8.6f)" % (v("G dipola", "dBi"), v("G dipola", "")),
    "Neff   = %6.2f dBm" % v("Neff", "dBm"),
    "Nmax   = %6.2f dBm (eff/max%6.2f dB)" % (v("Nmax", "dBm"), v("eff/max", "dB")),
    "<Nlin> = %6.2f dBm (lin/eff%6.2f dB)" % (v("<Nlin>", "dBm"), v("lin/eff", "dB")),
    "<Nlog> = %6.2f dBm (log/eff%6.2f dB)" % (v("<Nlog>", "dBm"), v("log/eff", "dB")),
]
missing = [line for line in lines if line not in texts]
if missing:
    sys.exit(f"FAIL: the page's panel does not show {missing}")
print(f"the page's panel shows all {len(lines)} lines of the printed figures")
