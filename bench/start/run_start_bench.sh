#!/bin/sh
# Starts Ralvik and a bare Qt window of the same size alternately under Xvfb and prints, for
# each, the median time from exec to the mapped window and the median resident memory a while
# after the map, with their ratios; also the time to the first paint (a pixel of the window
# changing after the map). Then the hover repaint beside a bare fill and copy.
#
#   bench/start/run_start_bench.sh [BUILD_DIR] [RUNS] [DISPLAY_NUMBER]
#
# Defaults: build, 21 runs each, display :940. RALVIK_SETTLE_MS (default 1500) is how long after
# the map the resident memory is read, so that work the program does after its map is counted.
set -eu
build=${1:-build}
runs=${2:-21}
display=${3:-940}
settle=${RALVIK_SETTLE_MS:-1500}

probe=$build/bench/bench_map_probe
bare=$build/bench/bench_bare_window
ralvik=$build/bin/ralvik
hover=$build/bench/bench_hover
for f in "$probe" "$bare" "$ralvik"; do
    [ -x "$f" ] || { echo "missing $f (build first)" >&2; exit 2; }
done

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT INT TERM
export DISPLAY=":$display"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break || sleep 0.1
done
# Both start with the same clean per-user settings and no update server.
export HOME="$home" XDG_CONFIG_HOME="$home/config"
unset QT_QPA_PLATFORM

results=$(mktemp)
# One start of each first, not counted: it brings both programs' files into the page cache.
"$probe" 0 "$bare" >/dev/null || true
"$probe" 0 "$ralvik" >/dev/null 2>&1 || true
i=0
while [ "$i" -lt "$runs" ]; do
    echo "bare $("$probe" "$settle" -p 5,5 "$bare")" >>"$results"
    echo "ralvik $("$probe" "$settle" -p 5,5 "$ralvik" 2>/dev/null)" >>"$results"
    i=$((i + 1))
done

median() {  # name field
    grep "^$1 " "$results" | sed "s/.*$2=\([-0-9.]*\).*/\1/" | sort -n |
        awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
bm=$(median bare map_ms); rm_=$(median ralvik map_ms)
bp=$(median bare paint_ms); rp=$(median ralvik paint_ms)
bs=$(median bare rss_kib); rs=$(median ralvik rss_kib)
rm -f "$results"
echo "runs each:                $runs"
echo "exec to mapped window:    bare $bm ms, ralvik $rm_ ms, ratio $(echo "$rm_ $bm" | awk '{printf "%.2f", $1 / $2}')"
echo "exec to first paint:      bare $bp ms, ralvik $rp ms, ratio $(echo "$rp $bp" | awk '{printf "%.2f", $1 / $2}')"
echo "resident after ${settle} ms:  bare $((bs / 1024)) MiB, ralvik $((rs / 1024)) MiB, ratio $(echo "$rs $bs" | awk '{printf "%.2f", $1 / $2}')"

if [ -x "$hover" ]; then
    out=$("$hover" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true 2>/dev/null)
    fill=$(echo "$out" | awk '/BM_BareFillAndCopy_median/ {print $4}')
    rep=$(echo "$out" | awk '/BM_HoverBandPaletteRepaint_median/ {print $4}')
    echo "hover repaint (cpu):      bare fill and copy $fill ns, hover $rep ns, ratio $(echo "$rep $fill" | awk '{printf "%.2f", $1 / $2}')"
fi
