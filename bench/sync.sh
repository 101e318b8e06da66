#!/usr/bin/env bash
# Sync benchmark: nine 160x90 clips of six minutes (three files, each three times, at offsets
# from 0 to 2.3 s) played for a fixed time under an Xvfb of its own, once under the transport
# lock and once unlocked, each set on its place and started together as "Play [ALL]" does (the
# peer: what a grid gives without drift control). At the middle of every minute one player
# (never the first video's) stops for half a second, as a network video that buffers does. Every second it reads, from the players' own time reports at one instant, how far
# the video furthest from its place is (the spread), and prints a table of the spread over time
# for both sides.
#
#   bench/sync.sh [--duration S (300)] [--out FILE]
#
# It runs the case nine_clips_stay_within_a_frame of the test build's tst_sync, which writes the
# figures (TESSELO_SYNC_SECONDS, TESSELO_SYNC_REPORT, TESSELO_SYNC_STALLS, TESSELO_SYNC_UNLOCKED). Environment:
# TESSELO_BUILD_DIR (default build).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

DURATION=300
OUT=""
while [ $# -gt 0 ]; do
    case "$1" in
    --duration)
        DURATION=$2
        shift
        ;;
    --out)
        OUT=$2
        shift
        ;;
    *)
        echo "unknown option $1" >&2
        exit 2
        ;;
    esac
    shift
done

BUILD=${TESSELO_BUILD_DIR:-build}
SUITE="$BUILD/tests/tst_sync"
[ -x "$SUITE" ] || {
    echo "build the tests first (./scripts/build.sh)" >&2
    exit 1
}
WORK=$(mktemp -d)
trap 'kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT

DISPLAY_NUMBER=$((90 + RANDOM % 100))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1080x24 -dpi 96 -noreset >/dev/null 2>&1 &
XVFB=$!
for _ in $(seq 100); do
    xdpyinfo -display ":$DISPLAY_NUMBER" >/dev/null 2>&1 && break
    sleep 0.1
done

run() { # side report
    local side=$1 report=$2
    local extra=()
    [ "$side" = unlocked ] && extra=(TESSELO_SYNC_UNLOCKED=1)
    env DISPLAY=":$DISPLAY_NUMBER" QT_QPA_PLATFORM=xcb TESSELO_SUITE_DATA="$WORK/data-$side" \
        TESSELO_SYNC_SECONDS="$DURATION" TESSELO_SYNC_REPORT="$report" TESSELO_SYNC_STALLS=1 \
        "${extra[@]}" \
        "$SUITE" nine_clips_stay_within_a_frame >"$WORK/$side.log" 2>&1 || {
        echo "the $side run failed:" >&2
        tail -20 "$WORK/$side.log" >&2
        exit 1
    }
}

run locked "$WORK/locked.txt"
run unlocked "$WORK/unlocked.txt"

# Per minute: the largest and the median spread of each side, from the 21st second on (the
# first seconds are the start: seeks into place, first reports).
table() {
    python3 - "$WORK/locked.txt" "$WORK/unlocked.txt" <<'EOF'
import statistics, sys
def read(path):
    rows = [line.split() for line in open(path)]
    return [(int(s), int(w), int(k)) for s, w, k in rows]
locked, unlocked = read(sys.argv[1]), read(sys.argv[2])
print("| seconds | locked: largest spread (ms) | locked: median | locked: at the end | unlocked: largest | unlocked: median | unlocked: at the end |")
print("| --- | --- | --- | --- | --- | --- | --- |")
last = max(s for s, _, _ in locked)
start = 21
while start <= last:
    end = min(start + 59, last)
    def stats(rows):
        w = [w for s, w, k in rows if start <= s <= end and k == 9]
        return (max(w), int(statistics.median(w)), w[-1]) if w else ("-", "-", "-")
    (lm, lmed, lend), (um, umed, uend) = stats(locked), stats(unlocked)
    print(f"| {start}-{end} | {lm} | {lmed} | {lend} | {um} | {umed} | {uend} |")
    start = end + 1
w = [w for s, w, k in locked if s >= 21 and k == 9]
u = [w for s, w, k in unlocked if s >= 21 and k == 9]
print()
print(f"locked: largest {max(w)} ms, median {int(statistics.median(w))} ms over {len(w)} readings; "
      f"unlocked: largest {max(u)} ms, median {int(statistics.median(u))} ms")
EOF
}
if [ -n "$OUT" ]; then table | tee "$OUT"; else table; fi
