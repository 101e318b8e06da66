#!/usr/bin/env bash
# Soak benchmark: the real program under an Xvfb of its own plays 16 clips for a long time (10
# minutes by default) while a user's churn goes on every few seconds: blocks added (a second start
# hands its file to the running window), closed (Ctrl+F4), reloaded (F5, Shift+F5), swapped (a
# cell dragged onto another), reordered (Alt+R), the starting playlist opened again, seeks and
# pauses in between, single-video mode switched on and off (a double click). Every few seconds it
# samples the process tree: memory (PSS), open descriptors, threads and worker processes. At the
# end the churn stops, the grid returns to the starting playlist, and after a settling time the
# measures must come back to their starting level; otherwise the script exits with 1.
#
#   bench/soak.sh [--duration S (600)] [--interval S (5)] [--seed N] [--csv FILE] [--out FILE]
#
# Environment: TESSELO_BUILD_DIR (default build), BENCH_CLIPS (clip cache, default
# /tmp/tesselo-bench-clips), SOAK_DISPLAY (an X display number to use instead of the first free
# one from 150), BENCH_KEEP (a directory that keeps the log, the samples and the actions).
# Tolerances (end against start, medians of the samples taken while settled): PSS +15 % and
# +24 MiB, descriptors +8, threads +8, workers none more.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

DURATION=600
INTERVAL=5
SEED=$$
CSV=""
OUT=""
while [ $# -gt 0 ]; do
    case "$1" in
        --duration) DURATION=$2; shift 2 ;;
        --interval) INTERVAL=$2; shift 2 ;;
        --seed) SEED=$2; shift 2 ;;
        --csv) CSV=$2; shift 2 ;;
        --out) OUT=$2; shift 2 ;;
        *) echo "usage: $0 [--duration S] [--interval S] [--seed N] [--csv FILE] [--out FILE]" >&2
           exit 2 ;;
    esac
done
RANDOM=$SEED
COUNT=16         # clips of the starting playlist
SETTLE=25        # seconds the program is left alone before the start and end levels
LEVEL_SAMPLES=6  # samples of each level, one per interval

BUILD_DIR=${TESSELO_BUILD_DIR:-build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR" ;; esac
CLIPS=${BENCH_CLIPS:-/tmp/tesselo-bench-clips}
WORK=$(mktemp -d /tmp/tesselo-soak.XXXXXX)
log() { echo "soak: $*" >&2; }
for tool in xdotool xwininfo ffmpeg; do
    command -v "$tool" >/dev/null || { log "$tool is needed (scripts/deps.sh installs it)"; exit 1; }
done

# ---- build ----
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    GENERATOR=()
    command -v ninja >/dev/null && GENERATOR=(-G Ninja)
    cmake -S "$ROOT" -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$BUILD_DIR" --target tesselo --parallel "$(nproc)" >&2
TESSELO="$BUILD_DIR/tesselo"

# ---- clips: small ones, so that 16 and more play on two cores; each cell a file of its own ----
mkdir -p "$CLIPS"
CLIP="$CLIPS/soak_180p.mp4"
if [ ! -s "$CLIP" ]; then
    log "generating $CLIP"
    ffmpeg -v error -y -f lavfi -i "testsrc2=size=320x180:rate=25:duration=20" \
        -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -movflags +faststart "$CLIP.$$.tmp.mp4"
    mv "$CLIP.$$.tmp.mp4" "$CLIP"
fi
mkdir -p "$WORK/clips"
for i in $(seq -w 1 40); do ln -s "$CLIP" "$WORK/clips/clip$i.mp4"; done
START_PLAYLIST="$WORK/start.tsls"
{
    echo "#TESSELO"
    for i in $(seq -w 1 "$COUNT"); do echo "clips/clip$i.mp4"; done
} > "$START_PLAYLIST"

# ---- an X server of our own ----
XVFB_PID=""
MAIN_PID=""
cleanup() {
    if [ -n "$MAIN_PID" ] && kill -0 "$MAIN_PID" 2>/dev/null; then
        kill -INT "$MAIN_PID" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$MAIN_PID" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$MAIN_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    if [ -n "${BENCH_KEEP:-}" ]; then mkdir -p "$BENCH_KEEP" && cp -r "$WORK"/. "$BENCH_KEEP"/; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM # the clean-up runs when the benchmark is stopped as well
# shellcheck source=SCRIPTDIR/../scripts/xvfb.sh
. "$ROOT/scripts/xvfb.sh"
XVFB_ARGS="-dpi 96" start_xvfb "${SOAK_DISPLAY:-150}" "${SOAK_DISPLAY:-199}" || true
[ -n "$XVFB_PID" ] || { log "no free X display"; exit 1; }

# ---- settings: a private data directory and runtime folder (the second starts hand over) ----
export XDG_DATA_HOME="$WORK/data"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_DATA_HOME/korvane/Tesselo" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
DATA="$XDG_DATA_HOME/korvane/Tesselo"
# Opening the starting playlist again must not ask whether to save the changed one.
cat > "$DATA/settings.ini" <<'INI'
[misc]
vlc_options="--no-xlib --aout=adummy"
[logging]
log_level=20
[player]
one_instance=true
inhibit_screensaver=false
[playlist]
track_changes=false
INI

# ---- the process tree ----
tree_pids() { # the main process and its descendants
    local all
    # "pid (name) state ppid ...": the name may hold spaces and parentheses.
    all=$(cat /proc/[0-9]*/stat 2>/dev/null |
        sed -nE 's/^([0-9]+) \(.*\) [A-Za-z] ([0-9]+) .*/\1 \2/p') || true
    awk -v root="$MAIN_PID" '{ parent[$1] = $2 }
        END { keep[root] = 1; changed = 1
              while (changed) { changed = 0
                  for (p in parent) if (!(p in keep) && (parent[p] in keep)) { keep[p] = 1; changed = 1 } }
              for (p in keep) print p }' <<< "$all"
}
# One sample: seconds since start, PSS kB, descriptors, threads, workers, processes.
sample() {
    local pss=0 fds=0 threads=0 workers=0 procs=0 p v
    for p in $(tree_pids); do
        [ -d "/proc/$p" ] || continue
        v=$(awk '/^Pss:/ { print $2 }' "/proc/$p/smaps_rollup" 2>/dev/null || true)
        [ -n "$v" ] || continue
        pss=$((pss + v)) procs=$((procs + 1))
        fds=$((fds + $(find "/proc/$p/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)))
        threads=$((threads + $(awk '/^Threads:/ { print $2 }' "/proc/$p/status" 2>/dev/null || echo 0)))
        tr '\0' ' ' < "/proc/$p/cmdline" 2>/dev/null | grep -q -- '--tesselo-worker' &&
            workers=$((workers + 1))
    done
    echo "$(( $(date +%s) - T0 )),$1,$pss,$fds,$threads,$workers,$procs"
}
SAMPLES="$WORK/samples.csv"
echo "seconds,phase,pss_kb,fds,threads,workers,processes" > "$SAMPLES"
SAMPLER_PID=""
PHASE_FILE="$WORK/phase"
start_sampler() {
    ( while kill -0 "$MAIN_PID" 2>/dev/null; do
          sample "$(cat "$PHASE_FILE")" >> "$SAMPLES"
          sleep "$INTERVAL"
      done ) &
    SAMPLER_PID=$!
}
phase() { echo "$1" > "$PHASE_FILE"; log "phase $1"; }

# ---- the window and the input ----
WIN=""
find_window() { # the largest visible top-level window of the main process
    local w best="" area=0 g
    for w in $(xdotool search --onlyvisible --pid "$MAIN_PID" 2>/dev/null); do
        g=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w * h }')
        if [ "${g:-0}" -gt "$area" ]; then area=$g best=$w; fi
    done
    WIN=$best
}
W=1280 H=720
point() { echo "$((20 + RANDOM % (W - 40))) $((20 + RANDOM % (H - 40)))"; }
focus() { xdotool windowfocus "$WIN" 2>/dev/null || true; }
key_at() { # key over a random cell
    local xy
    xy=$(point)
    # shellcheck disable=SC2086
    xdotool mousemove --window "$WIN" $xy
    sleep 0.2
    focus
    xdotool key --clearmodifiers "$1"
}
key() { focus; xdotool key --clearmodifiers "$1"; }
ACTIONS="$WORK/actions.log"
act() { echo "$(( $(date +%s) - T0 )) $*" >> "$ACTIONS"; }
hand_over() { # a second start: it hands its arguments to the running window and ends
    (cd "$WORK" && timeout 20 "$TESSELO" "$@" >/dev/null 2>&1) || log "hand-over of $* failed"
}

T0=$(date +%s)
echo starting > "$PHASE_FILE"
(cd "$WORK" && exec "$TESSELO" -geometry "${W}x${H}+0+0" "$START_PLAYLIST") \
    > "$WORK/stdout" 2> "$WORK/stderr" &
MAIN_PID=$!
for _ in $(seq 300); do # a loaded machine may take a minute
    find_window
    [ -n "$WIN" ] && break
    sleep 0.2
done
[ -n "$WIN" ] || { log "the window did not appear"; exit 1; }
start_sampler
phase settle-start
sleep "$SETTLE"
phase start
sleep $((INTERVAL * LEVEL_SAMPLES))

# ---- the churn ----
phase churn
CELLS=$COUNT
SINGLE=0
PAUSED=0
CHURN_END=$(( $(date +%s) + DURATION ))
while [ "$(date +%s)" -lt "$CHURN_END" ]; do
    kill -0 "$MAIN_PID" 2>/dev/null || { log "the program ended during the churn"; exit 1; }
    r=$((RANDOM % 100))
    # The grid stays between 8 and 28 cells.
    if [ "$CELLS" -ge 28 ] && [ "$r" -lt 25 ]; then r=30; fi
    if [ "$CELLS" -le 8 ] && [ "$r" -ge 25 ] && [ "$r" -lt 40 ]; then r=0; fi
    if [ "$r" -lt 25 ]; then
        n=$((1 + RANDOM % 3)) files=()
        for ((i = 0; i < n; ++i)); do files+=("clips/clip$(printf %02d $((1 + RANDOM % 40))).mp4"); done
        act add "${files[@]}"
        hand_over "${files[@]}"
        CELLS=$((CELLS + n))
    elif [ "$r" -lt 40 ]; then
        act close
        key_at ctrl+F4
        CELLS=$((CELLS - 1))
    elif [ "$r" -lt 50 ]; then
        act reload
        key_at F5
    elif [ "$r" -lt 53 ]; then
        act reload-all
        key shift+F5
    elif [ "$r" -lt 63 ]; then
        act swap
        from=$(point) to=$(point)
        # shellcheck disable=SC2086
        xdotool mousemove --window "$WIN" $from mousedown 1
        sleep 0.2
        # shellcheck disable=SC2086
        xdotool mousemove_relative 12 12 sleep 0.1 mousemove --window "$WIN" $to sleep 0.2 mouseup 1
    elif [ "$r" -lt 70 ]; then
        act reorder
        key alt+r
    elif [ "$r" -lt 75 ]; then
        act playlist
        hand_over start.tsls
        CELLS=$COUNT SINGLE=0 PAUSED=0
    elif [ "$r" -lt 83 ]; then
        act single
        # shellcheck disable=SC2046
        xdotool mousemove --window "$WIN" $(point) click --repeat 2 --delay 80 1
        SINGLE=$((1 - SINGLE))
    elif [ "$r" -lt 90 ]; then
        act pause
        key space
        PAUSED=$((1 - PAUSED))
    else
        act seek
        case $((RANDOM % 4)) in
            0) key_at "$((RANDOM % 10))" ;;
            1) key "alt+$((RANDOM % 10))" ;;
            2) key_at ctrl+Right ;;
            3) key shift+Left ;;
        esac
    fi
    # Seeks and pauses of single cells in between.
    sleep 1
    case $((RANDOM % 3)) in
        0) key_at "$((RANDOM % 10))" ;;
        1) key_at ctrl+space; sleep 0.5; key_at ctrl+space ;;
        2) : ;;
    esac
    sleep $((1 + RANDOM % 3))
done

# ---- back to the starting set ----
phase return
act playlist
hand_over start.tsls
phase settle-end
sleep "$SETTLE"
phase end
sleep $((INTERVAL * LEVEL_SAMPLES))
kill -0 "$MAIN_PID" 2>/dev/null || { log "the program ended"; exit 1; }
kill "$SAMPLER_PID" 2>/dev/null || true
wait "$SAMPLER_PID" 2>/dev/null || true

# ---- the table ----
STATUS=0
TABLE=$(awk -F, -v pss_pct=15 -v pss_kb=$((24 * 1024)) -v fds=8 -v threads=8 '
function median(arr, n,    i, j, t) {
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (arr[j] < arr[i]) { t = arr[i]; arr[i] = arr[j]; arr[j] = t }
    return n ? arr[int((n + 1) / 2)] : -1
}
NR > 1 {
    for (f = 3; f <= 6; ++f) {
        if ($2 == "start") { s[f, ++ns[f]] = $f }
        if ($2 == "end") { e[f, ++ne[f]] = $f }
        if ($f > peak[f]) peak[f] = $f
    }
}
END {
    name[3] = "PSS MiB"; name[4] = "Descriptors"; name[5] = "Threads"; name[6] = "Workers"
    print "| Measure | Start | Peak | End | Limit | |"
    print "|---|---|---|---|---|---|"
    bad = 0
    for (f = 3; f <= 6; ++f) {
        delete a; for (i = 1; i <= ns[f]; ++i) a[i] = s[f, i]; st = median(a, ns[f])
        delete a; for (i = 1; i <= ne[f]; ++i) a[i] = e[f, i]; en = median(a, ne[f])
        if (f == 3) lim = st * (1 + pss_pct / 100) + pss_kb
        else if (f == 4) lim = st + fds
        else if (f == 5) lim = st + threads
        else lim = st
        ok = (st > 0 && en >= 0 && en <= lim)
        if (!ok) bad = 1
        if (f == 3) printf "| %s | %.0f | %.0f | %.0f | %.0f | %s |\n", name[f], st / 1024, peak[f] / 1024, en / 1024, lim / 1024, ok ? "ok" : "NOT BACK"
        else printf "| %s | %d | %d | %d | %d | %s |\n", name[f], st, peak[f], en, lim, ok ? "ok" : "NOT BACK"
    }
    exit bad
}' "$SAMPLES") || STATUS=1
{
    echo "Soak benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $COUNT clips (320x180), $DURATION s of churn, a sample every $INTERVAL s, seed $SEED"
    echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Actions: $(awk '{ print $2 }' "$ACTIONS" | sort | uniq -c | awk '{ printf "%s%s %s", sep, $2, $1; sep = ", " }')"
    echo "Errors and warnings in the log: $(grep -cE '\| (ERROR|CRITICAL|UNHANDLED) \|' "$DATA/tesselo.log" || true) errors, $(grep -c '| WARNING |' "$DATA/tesselo.log" || true) warnings"
    echo
    echo "$TABLE"
} | tee "${OUT:-/dev/null}"
[ -z "$CSV" ] || cp "$SAMPLES" "$CSV"
if grep -q '| UNHANDLED |' "$DATA/tesselo.log"; then
    log "the program met an unhandled error:"
    grep -A3 '| UNHANDLED |' "$DATA/tesselo.log" | head -20 >&2
    STATUS=1
fi
[ "$STATUS" -eq 0 ] || log "the measures did not come back to their starting level"
exit "$STATUS"
