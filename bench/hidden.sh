#!/usr/bin/env bash
# Hidden-cells benchmark: N generated clips with sound play in Tesselo's window filling an Xvfb of
# its own, first all shown, then with all but one hidden by single-video mode while they play on
# (player/pause_background_videos off), with player/hidden_stop_decoding off and on. Prints the
# CPU of Tesselo's process tree and of the X server, per cent of a core, over the measured time.
#
#   bench/hidden.sh [--cells N (9)] [--res R (720)] [--duration S (10)] [--driver vlc_hw|vlc_sw]
#
# Environment: TESSELO_BUILD_DIR (default build), BENCH_CLIPS (clip cache, default
# /tmp/tesselo-bench-clips). Not part of ctest; see the Performance section of README.md.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CELLS=9
RES=720
DURATION=10
DRIVER=vlc_hw
while [ $# -gt 0 ]; do
    case "$1" in
        --cells) CELLS=$2; shift 2 ;;
        --res) RES=$2; shift 2 ;;
        --duration) DURATION=$2; shift 2 ;;
        --driver) DRIVER=$2; shift 2 ;;
        *) echo "usage: $0 [--cells N] [--res R] [--duration S] [--driver vlc_hw|vlc_sw]" >&2; exit 2 ;;
    esac
done
BUILD_DIR=${TESSELO_BUILD_DIR:-build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR" ;; esac
cmake --build "$BUILD_DIR" --target tesselo --parallel "$(nproc)" >&2
TESSELO="$BUILD_DIR/tesselo"
CLIPS=${BENCH_CLIPS:-/tmp/tesselo-bench-clips}
WORK=$(mktemp -d /tmp/tesselo-bench.XXXXXX)
log() { echo "bench: $*" >&2; }

# testsrc2 with a sine: a video track goes off only while a sound plays on.
mkdir -p "$CLIPS"
CLIP="$CLIPS/clip_${RES}p_sound.mp4"
if [ ! -s "$CLIP" ]; then
    log "generating $CLIP"
    w=$(( (RES * 16 / 9 + 1) / 2 * 2 ))
    ffmpeg -v error -y -f lavfi -i "testsrc2=size=${w}x${RES}:rate=25:duration=30" \
        -f lavfi -i "sine=frequency=440:duration=30" -c:v libx264 -preset veryfast \
        -pix_fmt yuv420p -g 50 -c:a aac -shortest -movflags +faststart "$CLIP.$$.tmp.mp4"
    mv "$CLIP.$$.tmp.mp4" "$CLIP"
fi

XVFB_PID=""
TESSELO_PID=""
cleanup() {
    [ -n "$TESSELO_PID" ] && kill "$TESSELO_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=SCRIPTDIR/../scripts/xvfb.sh
. "$ROOT/scripts/xvfb.sh"
XVFB_ARGS="-dpi 96" start_xvfb 150 199 || true
[ -n "$XVFB_PID" ] || { log "no free X display"; exit 1; }
export XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_DATA_HOME/korvane/Tesselo" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Clock ticks of a process and its children (the workers).
ticks() {
    local total=0 p
    for p in "$1" $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        total=$((total + $(awk '{ print $14 + $15 }' "/proc/$p/stat" 2>/dev/null || echo 0)))
    done
    echo "$total"
}
pct() { awk -v t="$1" -v s="$DURATION" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.0f", 100 * t / hz / s }'; }

run_line() { # label, single mode (0/1), stop decoding (true/false)
    cat > "$XDG_DATA_HOME/korvane/Tesselo/settings.ini" <<EOF
[misc]
vlc_options="--no-xlib --aout=adummy"
[player]
video_driver=$DRIVER
pause_background_videos=false
hidden_stop_decoding=$3
EOF
    local clips=() i
    for ((i = 0; i < CELLS; ++i)); do clips+=("$CLIP"); done
    "$TESSELO" -geometry 1920x1080+0+0 "${clips[@]}" > "$WORK/out" 2>&1 &
    TESSELO_PID=$!
    # Every cell loaded, then the mode, then a moment to settle.
    for _ in $(seq 300); do
        "$TESSELO" --send '{"command": "list"}' 2>/dev/null |
            grep -o '"state":"playing"' | wc -l | grep -qx "$CELLS" && break
        sleep 0.1
    done
    [ "$2" = 1 ] && "$TESSELO" --send '{"command": "run", "action": "Single Mode ON / OFF"}' >/dev/null
    sleep 3
    local t0 x0 t1 x1
    t0=$(ticks "$TESSELO_PID") x0=$(ticks "$XVFB_PID")
    sleep "$DURATION"
    t1=$(ticks "$TESSELO_PID") x1=$(ticks "$XVFB_PID")
    kill "$TESSELO_PID"
    wait "$TESSELO_PID" 2>/dev/null || true
    TESSELO_PID=""
    printf '| %s | %s | %s |\n' "$1" "$(pct $((t1 - t0)))" "$(pct $((x1 - x0)))"
}

echo "Hidden-cells benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $CELLS × ${RES}p25 with sound, $DRIVER, $DURATION s per line"
echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Cells | CPU % Tesselo | CPU % Xvfb |"
echo "|---|---|---|"
run_line "all shown" 0 false
run_line "one shown, the rest hidden" 1 false
run_line "one shown, the rest hidden, stop decoding" 1 true
