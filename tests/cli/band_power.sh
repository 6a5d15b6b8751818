#!/usr/bin/env bash
# The band-power figures of --figures=csv for bandwidths given on the
# command line, to the digits the panel prints: a bandwidth is taken as
# given, so 5 MHz is 45 whole degrees in the half band, not the 44 of the
# keys' nine steps down from 10 MHz. Nearby values give the same band
# figures; -157 dBm/Hz is not the start's noise density.
# Usage: band_power.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }

# --bandwidth | P(+-B/2)/Ptot % | dB | Post/Ptot dB | Pe(B) dBm | Post dBm
rows=(
    "10|77.37|-1.114|-6.453|-51.11|-56.45"
    "20|90.28|-0.444|-10.125|-50.44|-60.12"
    "5|46.74|-3.303|-2.736|-53.30|-52.74"
    "0.5555555555555556|5.55|-12.556|-0.248|-62.56|-50.25"
    "0.5555555555555525|4.44|-13.524|-0.197|-63.52|-50.20"
    "120|98.31|-0.074|-17.733|-50.07|-67.73"
)

# The named figures of one run, as "value value ...", rounded as asked.
figures() {
    local arguments=$1
    shift
    # shellcheck disable=SC2086  # one word per argument
    "$orvane" --seed 1 $arguments --figures=csv >"$work/row.csv" || fail "orvane $arguments failed"
    python3 - "$work/row.csv" "$@" <<'PY'
import csv, sys
row = next(csv.DictReader(open(sys.argv[1])))
print(" ".join(f"{float(row[name]):.{digits}f}" for name, digits in
               (field.rsplit(":", 1) for field in sys.argv[2:])))
PY
}

band=("P(+-B/2)/Ptot [%]:2" "P(+-B/2)/Ptot [dB]:3" "Post/Ptot [dB]:3" "Pe(B) [dBm]:2" "Post [dBm]:2")
for row in "${rows[@]}"; do
    IFS='|' read -r bandwidth expected <<<"$row"
    expected=${expected//|/ }
    got=$(figures "--bandwidth $bandwidth" "${band[@]}")
    [[ $got == "$expected" ]] || fail "--bandwidth $bandwidth gave $got, not $expected"
done

exact=("${band[@]/%:[0-9]/:17}")
[[ $(figures "--bandwidth 5" "${exact[@]}") == $(figures "--bandwidth 5.0000001" "${exact[@]}") ]] ||
    fail "--bandwidth 5 and 5.0000001 gave other band figures"
[[ $(figures "" "S/N [dB]:3") == 38.270 && $(figures "--noise -157" "S/N [dB]:3") == 38.281 ]] ||
    fail "-157 dBm/Hz gave the start's S/N, or the start another"
echo "PASS"
