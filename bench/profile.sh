#!/usr/bin/env bash
# Where the playing processes spend their CPU: N copies of a generated clip play in Tesselo (once
# for each number of players per worker given) and in bench/bare_player.c, under an Xvfb of its
# own, as bench/playback.sh plays them. After a warm-up, over a fixed window, it reads every
# thread's CPU time and context switches from /proc, counts the system calls that carry locks,
# messages and timers per thread (perf stat), and samples the processes with perf record.
#
#   bench/profile.sh [--clips N (9)] [--res R (720)] [--players "4 1"] [--warmup S (8)]
#                    [--window S (15)] [--out DIR]
#
# Needs perf (Debian's linux-perf) with the right to trace the processes (root, or
# kernel.perf_event_paranoid <= 1), and a build as bench/playback.sh makes it. Writes per run:
# threads.tsv (thread, CPU s, switches), threads.txt (the same grouped), stat.txt (perf stat per
# thread), perf.data, by_dso.txt, by_sym.txt, by_thread.txt (perf report), and summary.txt, which
# it also prints.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

CLIPS_N=9
RES=720
PLAYERS_LIST="4 1"
WARMUP=8
WINDOW=15
OUT=""
while [ $# -gt 0 ]; do
    case "$1" in
        --clips) CLIPS_N=$2; shift 2 ;;
        --res) RES=$2; shift 2 ;;
        --players) PLAYERS_LIST=$2; shift 2 ;;
        --warmup) WARMUP=$2; shift 2 ;;
        --window) WINDOW=$2; shift 2 ;;
        --out) OUT=$2; shift 2 ;;
        *) echo "usage: $0 [--clips N] [--res R] [--players LIST] [--warmup S] [--window S] [--out DIR]" >&2
           exit 2 ;;
    esac
done

BUILD_DIR=${TESSELO_BUILD_DIR:-build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR" ;; esac
CLIPS=${BENCH_CLIPS:-/tmp/tesselo-bench-clips}
OUT=${OUT:-$(mktemp -d /tmp/tesselo-profile.XXXXXX)}
mkdir -p "$OUT"
log() { echo "profile: $*" >&2; }
command -v perf >/dev/null || { log "perf is missing (apt-get install linux-perf)"; exit 1; }

TESSELO="$BUILD_DIR/tesselo"
BARE="$BUILD_DIR/bench/bare_player"
MEASURE="$BUILD_DIR/bench/measure"
for b in "$TESSELO" "$BARE" "$MEASURE"; do
    [ -x "$b" ] || { log "$b is missing: run bench/playback.sh once to build it"; exit 1; }
done
clip="$CLIPS/clip_${RES}p.mp4"
[ -s "$clip" ] || { log "$clip is missing: bench/playback.sh --res $RES makes it"; exit 1; }

XVFB_PID=""
cleanup() { if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi; }
trap cleanup EXIT
# shellcheck source=SCRIPTDIR/../scripts/xvfb.sh
. "$ROOT/scripts/xvfb.sh"
start_xvfb 150 199 || true
[ -n "$XVFB_PID" ] || { log "no free X display"; exit 1; }
export XDG_DATA_HOME="$OUT/data"
DATA="$XDG_DATA_HOME/korvane/Tesselo"
mkdir -p "$DATA"

# One line per thread of the given processes: pid, tid, name, CPU ticks, voluntary and forced
# context switches; and one per process ("total" for tid), which keeps the CPU of threads that
# ended (libVLC starts new ones each time a clip loops).
threads() {
    local p t stat comm rest f v n
    for p in "$@"; do
        stat=$(cat "/proc/$p/stat" 2>/dev/null) || continue
        rest=${stat##*) }
        read -r -a f <<< "$rest"
        printf '%s\ttotal\t(process)\t%s\t0\t0\n' "$p" "$((f[11] + f[12]))"
        for t in /proc/"$p"/task/*; do
            stat=$(cat "$t/stat" 2>/dev/null) || continue
            comm=${stat#*(}; comm=${comm%)*}; rest=${stat##*) }
            read -r -a f <<< "$rest"
            v=$(sed -n 's/^voluntary_ctxt_switches:\s*//p' "$t/status" 2>/dev/null) || continue
            n=$(sed -n 's/^nonvoluntary_ctxt_switches:\s*//p' "$t/status" 2>/dev/null) || continue
            printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$p" "${t##*/}" "${comm// /_}" \
                "$((f[11] + f[12]))" "${v:-0}" "${n:-0}"
        done
    done
}

# profile_run NAME COMMAND...: plays, and measures the window of one run into $OUT/NAME.
profile_run() {
    local name=$1; shift
    local dir="$OUT/$name"
    mkdir -p "$dir"
    "$MEASURE" --cells "$CLIPS_N" --duration "$((WARMUP + WINDOW + 10))" \
        --geometry-out "$dir/geometry" -- "$@" > "$dir/measure" 2> "$dir/measure.err" &
    local mpid=$! main="" i
    for ((i = 0; i < 50; ++i)); do
        sleep 0.1
        main=$(ps -o pid= --ppid "$mpid" | tr -d ' ' | head -1)
        [ -z "$main" ] || break
    done
    [ -n "$main" ] || { log "$name: the program did not start"; return 1; }
    sleep "$WARMUP"
    local pids=("$main") p
    for p in $(ps -o pid= --ppid "$main"); do pids+=("$p"); done
    local csv; csv=$(IFS=,; echo "${pids[*]}")
    log "$name: processes ${pids[*]}, load $(cut -d' ' -f1-3 /proc/loadavg)"
    threads "${pids[@]}" > "$dir/threads.before"
    perf stat --per-thread -x, -o "$dir/stat.txt" -p "$csv" \
        -e task-clock,context-switches,syscalls:sys_enter_futex,syscalls:sys_enter_poll \
        -e syscalls:sys_enter_sendmsg,syscalls:sys_enter_recvmsg,syscalls:sys_enter_write \
        -e syscalls:sys_enter_clock_nanosleep -- sleep "$WINDOW" 2> "$dir/stat.err" &
    local spid=$!
    perf record -F 250 -g --no-buildid -o "$dir/perf.data" -p "$csv" -- sleep "$WINDOW" \
        > "$dir/record.log" 2>&1 &
    local rpid=$!
    wait "$spid" || true
    threads "${pids[@]}" > "$dir/threads.after"
    wait "$rpid" || true
    echo "load average after the window: $(cut -d' ' -f1-3 /proc/loadavg)" > "$dir/load"
    wait "$mpid" || true

    # Per thread over the window: CPU and switches from /proc, system calls from perf stat, the
    # library most of its samples fell in (what the thread is: decoder, video output, ...).
    perf report -i "$dir/perf.data" --no-children --sort dso --stdio -g none 2>/dev/null |
        grep -v '^#' | grep -v '^$' | head -30 > "$dir/by_dso.txt" || true
    perf report -i "$dir/perf.data" --no-children --sort comm,dso,sym --stdio -g none \
        2>/dev/null | grep -v '^#' | grep -v '^$' | head -100 > "$dir/by_sym.txt" || true
    perf report -i "$dir/perf.data" --no-children --sort pid,dso --stdio -g none 2>/dev/null |
        grep -v '^#' | grep -v '^$' > "$dir/by_thread.txt" || true
    local hz; hz=$(getconf CLK_TCK)
    awk -F'\t' -v hz="$hz" -v w="$WINDOW" -v OFS='\t' '
        FILENAME ~ /stat.txt$/ {
            split($0, a, ","); tid = a[1]; sub(/.*-/, "", tid); ev = a[4]
            if (a[2] ~ /^[0-9.]+$/) sc[tid, ev] = a[2]
            next
        }
        FILENAME ~ /by_thread.txt$/ {
            tid = $2; sub(/:.*/, "", tid)
            if (!(tid in top)) { top[tid] = $NF " " $1 }
            next
        }
        FILENAME ~ /before$/ { k = $1 "/" $2; cpu[k] = $4; vcs[k] = $5; ncs[k] = $6; next }
        {
            t = $2; k = $1 "/" $2
            printf "%s\t%s\t%s\t%.2f\t%.0f\t%.0f\t%.0f\t%.0f\t%.0f\t%.0f\t%.0f\t%s\n", $1, t, $3,
                ($4 - cpu[k]) / hz, ($5 - vcs[k]) / w, ($6 - ncs[k]) / w,
                sc[t, "syscalls:sys_enter_futex"] / w, sc[t, "syscalls:sys_enter_poll"] / w,
                (sc[t, "syscalls:sys_enter_sendmsg"] + sc[t, "syscalls:sys_enter_recvmsg"]) / w,
                sc[t, "syscalls:sys_enter_write"] / w, sc[t, "syscalls:sys_enter_clock_nanosleep"] / w,
                (t in top) ? top[t] : "-"
        }' FS=, "$dir/stat.txt" FS=' ' "$dir/by_thread.txt" FS='\t' "$dir/threads.before" \
        "$dir/threads.after" | sort -t$'\t' -k4,4gr > "$dir/threads.tsv"
    {
        echo "per thread over ${WINDOW} s; per second: voluntary and forced switches, futex, poll,"
        echo "sendmsg+recvmsg, write, clock_nanosleep calls; library with most samples:"
        { echo "pid tid name cpu_s vcs ncs futex poll msg write sleep top"
          awk -F'\t' '$2 != "total" && $4 >= 0.05 || $5 >= 10 || $7 >= 10 || $9 >= 1 || $10 >= 1' "$dir/threads.tsv"; } | column -t
        echo
        echo "by process and thread name (threads, CPU s, and the per-second counts as above;"
        echo "(process): the whole process, with threads that ended):"
        awk -F'\t' '$2 == "total" { printf "%s (process)\t-\t%.2f\n", $1, $4; tot_p += $4; next }
                    { ++nt; k = $1 " " $3; n[k]++; c[k] += $4; for (f = 5; f <= 11; ++f) v[k, f] += $f
                      tot += $4; for (f = 5; f <= 11; ++f) all[f] += $f }
            END { for (k in n) { printf "%s\t%d\t%.2f", k, n[k], c[k]
                                 for (f = 5; f <= 11; ++f) printf "\t%.0f", v[k, f]; print "" }
                  printf "all threads\t%d\t%.2f", nt, tot
                  for (f = 5; f <= 11; ++f) printf "\t%.0f", all[f]
                  printf "\nall processes\t-\t%.2f\n", tot_p }' "$dir/threads.tsv" | sort -t$'\t' -k3,3gr
    } > "$dir/threads.txt"
    {
        echo "== $name: $CLIPS_N × ${RES}p, window ${WINDOW} s after ${WARMUP} s"
        grep -E '^(cpu_tree_s|cpu_main_s|steady_tree_pct|steady_main_pct|pss_kb|all_pictures_s|processes)=' \
            "$dir/measure" | tr '\n' ' '
        echo
        awk '/^by process/ { on = 1 } on && n++ < 25' "$dir/threads.txt"
        echo "perf samples by library:"
        head -12 "$dir/by_dso.txt"
        cat "$dir/load"
    } > "$dir/summary.txt"
    cat "$dir/summary.txt"
}

for players in $PLAYERS_LIST; do
    {
        echo "[misc]"
        echo 'vlc_options="--no-xlib --aout=adummy"'
        echo "[logging]"
        echo "log_level=10"
        echo "log_level_vlc=30"
        echo "[player]"
        echo "video_driver_players=$players"
    } > "$DATA/settings.ini"
    clips=()
    for ((i = 0; i < CLIPS_N; ++i)); do clips+=("$clip"); done
    rm -f "$DATA/tesselo.log"
    profile_run "tesselo-$players" "$TESSELO" "${clips[@]}"
    cp "$DATA/tesselo.log" "$OUT/tesselo-$players/tesselo.log" 2>/dev/null || true
done

# The bare program with the options and cells of the last Tesselo run.
last="$OUT/tesselo-${PLAYERS_LIST##* }"
opts=()
for o in $(sed -n 's/.*| VLC | DEBUG | VLC init options: //p' "$last/tesselo.log" 2>/dev/null | head -1); do
    opts+=(--vlc-opt "$o")
done
grep -q '| VLC | DEBUG | Using plugin cache' "$last/tesselo.log" 2>/dev/null &&
    opts+=(--vlc-opt --no-plugins-scan)
[ ${#opts[@]} -gt 0 ] || opts=(--vlc-opt --no-xlib --vlc-opt --aout=adummy)
mapfile -t geos < "$last/geometry" 2>/dev/null || true
args=()
for ((i = 0; i < CLIPS_N; ++i)); do
    col=$((i % 3)) row=$((i / 3))
    args+=("${geos[$i]:-640x360+$((col * 640))+$((row * 360))}" "$clip")
done
profile_run bare "$BARE" --log "$OUT/bare.log" --level 30 "${opts[@]}" "${args[@]}"
log "results in $OUT"
