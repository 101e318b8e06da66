#!/usr/bin/env bash
# Playback benchmark: N generated clips played for a fixed time in Tesselo and in
# bench/bare_player.c (plain libVLC, same options, same X11 output, cells of the same size), and,
# when mpv is on PATH, in one mpv per clip (its X11 output, windows of the same size), under an
# Xvfb of its own (1920x1080 at 96 dpi, so that one of Qt's pixels is one of the screen's).
# Prints one table with every side and the ratios.
#
#   bench/playback.sh [--duration S] [--repeat R (2)] [--counts "1 4 9 16"] [--res "360 720 1080"]
#                     [--window "resized at-size"] [--drivers "vlc_hw vlc_sw vlc_hw_sp"]
#                     [--scale "16 25 36 49"] [--out FILE]
#
# --window says how Tesselo's window gets its size, each mode a line of the table:
#   resized  it opens at its own size and is then moved to 0,0 and resized to fill the screen,
#            once every picture shows (what a user does: maximise);
#   at-size  it opens filling the screen (-geometry 1920x1080+0+0);
#   small    it keeps the size it opens at.
# The other programs get windows of the cells Tesselo ends with.
# --drivers gives each line once per video driver of Tesselo (default vlc_hw): vlc_hw draws in
# native windows of the workers, vlc_sw paints pictures copied through shared memory, vlc_hw_sp
# draws in native windows from engine threads of the main process; the window column then names
# the driver ("resized/vlc_sw").
# --counts and --res together give every count at every resolution; without either the table
# has 1 and 16 × 360p, 9 × 720p and 4 × 1080p. --scale adds the scale table instead of the lines:
# for each count, 360p25 clips in Tesselo's resized window and the others' cells of the same
# size, and the pictures each program lost while playing (from a second after the resize to the
# end), in per cent of those it should have shown; the largest count under 1 % is the program's
# scale. Environment: TESSELO_BUILD_DIR (default build), BENCH_CLIPS (clip cache, default
# /tmp/tesselo-bench-clips), BENCH_MISC_EXTRA (extra lines for the [misc] settings section, e.g.
# "overlay_timeout=1"), BENCH_PLAYERS (players per worker, default 4), BENCH_VLC_LOG_LEVEL
# (libVLC's log level in both programs, default 30; 10 also counts late pictures, which libVLC
# tells only among its debug lines), BENCH_KEEP (a directory that keeps the logs), BENCH_MPV=0
# (leaves mpv out), BENCH_GAPS=1 (runs Tesselo's test build, which logs its event loop's longest
# gap every second, and adds that column: the longest from a second after the resize to the end).
# See the Performance section of README.md for what the columns mean.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

DURATION=15
REPEAT=2
COUNTS=""
RESOLUTIONS=""
WINDOWS="resized at-size"
DRIVERS="vlc_hw"
SCALE=""
OUT=""
while [ $# -gt 0 ]; do
    case "$1" in
        --duration) DURATION=$2; shift 2 ;;
        --repeat) REPEAT=$2; shift 2 ;;
        --counts) COUNTS=$2; shift 2 ;;
        --res) RESOLUTIONS=$2; shift 2 ;;
        --window) WINDOWS=$2; shift 2 ;;
        --drivers) DRIVERS=$2; shift 2 ;;
        --scale) SCALE=$2; shift 2 ;;
        --out) OUT=$2; shift 2 ;;
        *) echo "usage: $0 [--duration S] [--repeat R (2)] [--counts LIST] [--res LIST]" \
                "[--window LIST] [--drivers LIST] [--scale LIST] [--out FILE]" >&2
           exit 2 ;;
    esac
done
for w in $WINDOWS; do
    case "$w" in resized | at-size | small) ;; *) echo "$0: unknown window mode $w" >&2; exit 2 ;; esac
done
for d in $DRIVERS; do
    case "$d" in vlc_hw | vlc_sw | vlc_hw_sp) ;; *) echo "$0: unknown driver $d" >&2; exit 2 ;; esac
done
# Each window mode with each driver: "resized" for vlc_hw, "resized/vlc_sw" for another.
MODES=""
for w in $WINDOWS; do
    for d in $DRIVERS; do MODES+=" $w$([ "$d" = vlc_hw ] || echo "/$d")"; done
done
WINDOWS=$MODES
# The table's lines, "resolution:count:window" in order.
LINES=()
if [ -n "$SCALE" ]; then
    for n in $SCALE; do LINES+=("360:$n:resized"); done
elif [ -z "$COUNTS" ] && [ -z "$RESOLUTIONS" ]; then
    for line in 360:1 360:16 720:9 1080:4; do
        for w in $WINDOWS; do LINES+=("$line:$w"); done
    done
else
    for r in ${RESOLUTIONS:-360 720 1080}; do
        for n in ${COUNTS:-1 4 9 16}; do
            for w in $WINDOWS; do LINES+=("$r:$n:$w"); done
        done
    done
fi
RESOLUTIONS=$(printf '%s\n' "${LINES[@]%%:*}" | sort -nu | tr '\n' ' ')
PLAYERS=${BENCH_PLAYERS:-4}
VLC_LEVEL=${BENCH_VLC_LOG_LEVEL:-30}

BUILD_DIR=${TESSELO_BUILD_DIR:-build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR" ;; esac
CLIPS=${BENCH_CLIPS:-/tmp/tesselo-bench-clips}
WORK=$(mktemp -d /tmp/tesselo-bench.XXXXXX)
log() { echo "bench: $*" >&2; }

# ---- build ----
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    GENERATOR=()
    command -v ninja >/dev/null && GENERATOR=(-G Ninja)
    cmake -S "$ROOT" -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$BUILD_DIR" --target tesselo --parallel "$(nproc)" >&2
TESSELO="$BUILD_DIR/tesselo"
if [ -n "${BENCH_GAPS:-}" ]; then
    cmake --build "$BUILD_DIR" --target tesselo_test_program --parallel "$(nproc)" >&2
    TESSELO="$BUILD_DIR/tests/tesselo_test_program"
fi
mkdir -p "$BUILD_DIR/bench"
build_c() { # name, pkg-config packages...
    local name=$1; shift
    local src="$ROOT/bench/$name.c" bin="$BUILD_DIR/bench/$name"
    if [ ! -x "$bin" ] || [ "$src" -nt "$bin" ]; then
        # shellcheck disable=SC2046
        cc -O2 -Wall -Wextra -o "$bin" "$src" $(pkg-config --cflags --libs "$@") -lpthread
    fi
}
build_c bare_player libvlc xcb
build_c measure xcb
BARE="$BUILD_DIR/bench/bare_player"
MEASURE="$BUILD_DIR/bench/measure"
MPV=""
[ "${BENCH_MPV:-1}" != 0 ] && MPV=$(command -v mpv || true)

# ---- clips: testsrc2 with a pink box at the centre, the marker the screen poller looks for ----
mkdir -p "$CLIPS"
for r in $RESOLUTIONS; do
    clip="$CLIPS/clip_${r}p.mp4"
    [ -s "$clip" ] && continue
    log "generating $clip"
    w=$(( (r * 16 / 9 + 1) / 2 * 2 ))
    ffmpeg -v error -y -f lavfi -i "testsrc2=size=${w}x${r}:rate=25:duration=20" \
        -vf "drawbox=x=iw*5/12:y=ih*5/12:w=iw/6:h=ih/6:color=0xFFA0C8@1:t=fill" \
        -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -movflags +faststart \
        "$clip.$$.tmp.mp4"
    mv "$clip.$$.tmp.mp4" "$clip"
done

# ---- an X server of our own ----
XVFB_PID=""
cleanup() {
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=SCRIPTDIR/../scripts/xvfb.sh
. "$ROOT/scripts/xvfb.sh"
# 96 dpi: Xvfb's own 100 would make Qt scale every widget by 1.04.
XVFB_ARGS="-dpi 96" start_xvfb 150 199 || true
[ -n "$XVFB_PID" ] || { log "no free X display"; exit 1; }
# Without -noreset the server resets whenever its last client leaves (between the runs), and a
# program that connects during the reset fails.
grep -qz -- '^-noreset$' "/proc/$XVFB_PID/cmdline" || { log "Xvfb runs without -noreset"; exit 1; }
log "Xvfb on $DISPLAY, $DURATION s per run, $REPEAT run(s) per cell of the table"

# ---- settings: a private data directory ----
export XDG_DATA_HOME="$WORK/data"
DATA="$XDG_DATA_HOME/korvane/Tesselo"
mkdir -p "$DATA"
{
    echo "[misc]"
    echo 'vlc_options="--no-xlib --aout=adummy"'
    [ -n "${BENCH_MISC_EXTRA:-}" ] && echo "$BENCH_MISC_EXTRA"
    echo "[logging]"
    echo "log_level=10"
    # libVLC's warnings carry every lost frame; its debug lines would only load the log relay.
    echo "log_level_vlc=$VLC_LEVEL"
    echo "[player]"
    echo "video_driver_players=$PLAYERS"
} > "$DATA/settings.ini"

# Pictures libVLC lost: thrown away by its video output as too late, or dropped by its decoder
# (warnings). Late ones: shown after their time (a debug line, counted only at level 10).
LOST_RE='picture is too late to be displayed|dropping frame|dropping pictures'
LATE_RE='picture might be displayed late'
value() { sed -n "s/^$1=//p" "$2"; }
log_time() { date -d "@$1" '+%Y-%m-%d %H:%M:%S,%3N'; }
# count LOG PATTERN RUN [FROM]: libVLC's lines matching PATTERN from the start of the run (or the
# time FROM of its figures names) to the end of its measured time (not the shutdown), in
# Tesselo's log form; both programs write that form.
count() {
    local from to
    [ -n "$(value "${4:-start_epoch}" "$3")" ] || { echo -1; return; }
    from=$(log_time "$(value "${4:-start_epoch}" "$3")") to=$(log_time "$(value end_epoch "$3")")
    { grep -E "^[^|]*\| VLC \| [A-Z]+ \| .*($2)" "$1" 2>/dev/null || true; } |
        awk -v from="$from" -v to="$to" '{ t = substr($0, 1, 23) } t >= from && t <= to { ++n }
            END { print n + 0 }'
}
count_late() { if [ "$VLC_LEVEL" -le 10 ]; then count "$1" "$LATE_RE" "$2"; else echo -1; fi; }

RESULTS="$WORK/results.tsv"
: > "$RESULTS"
GAPS="$WORK/gaps.md"
: > "$GAPS"
# lost_pct LOST N RUN: LOST pictures of N 25 fps clips in per cent of those due while playing.
lost_pct() {
    awk -v lost="$1" -v n="$2" -v a="$(value steady_epoch "$3")" -v b="$(value end_epoch "$3")" \
        'BEGIN { if (lost < 0 || a == "" || b <= a) print -1; else printf "%.2f", 100 * lost / (n * 25 * (b - a)) }'
}
# mpv_lost RUN: pictures the mpv processes dropped (at their output or their decoder) while
# playing, from the counts drops.lua wrote every half second.
mpv_lost() {
    local a b
    a=$(value steady_epoch "$1") b=$(value end_epoch "$1")
    [ -n "$a" ] || { echo -1; return; }
    cat "$1".drops.* 2>/dev/null | awk -v a="$a" -v b="$b" '
        { if ($2 >= a && !($1 in first)) first[$1] = $3; if ($2 <= b) last[$1] = $3 }
        END { for (p in first) n += last[p] - first[p]; print n + 0 }'
}
SCALE_RESULTS="$WORK/scale.tsv"
: > "$SCALE_RESULTS"
run_one() { # res, n, window[/driver], rep
    local r=$1 n=$2 mode=$3 rep=$4 clip="$CLIPS/clip_${1}p.mp4" clips=() i
    for ((i = 0; i < n; ++i)); do clips+=("$clip"); done
    local window=${mode%%/*} driver=vlc_hw
    [[ $mode == */* ]] && driver=${mode#*/}
    local tag="${r}p-$n-${mode/\//-}-$rep"
    sed -i '/^video_driver=/d' "$DATA/settings.ini"
    echo "video_driver=$driver" >> "$DATA/settings.ini" # the [player] section is the last
    local resize=() geometry=()
    case "$window" in
        resized) resize=(--resize 1920x1080+0+0) ;;
        at-size) geometry=(-geometry 1920x1080+0+0) ;;
    esac

    log "$tag: Tesselo"
    rm -f "$DATA/tesselo.log"
    TESSELO_TEST_LOOP_GAPS=${BENCH_GAPS:-} "$MEASURE" --cells "$n" --duration "$DURATION" --geometry-out "$WORK/geo-$tag" "${resize[@]}" \
        -- "$TESSELO" "${geometry[@]}" "${clips[@]}" > "$WORK/t-$tag" 2> "$WORK/t-$tag.err"
    cp "$DATA/tesselo.log" "$WORK/t-$tag.log" 2>/dev/null || : > "$WORK/t-$tag.log"
    if [ -n "${BENCH_GAPS:-}" ]; then
        local from to
        from=$(log_time "$(value steady_epoch "$WORK/t-$tag")") to=$(log_time "$(value end_epoch "$WORK/t-$tag")")
        sed -n 's/^\([^|]*\) |.*Longest event-loop gap: \([0-9]*\) ms$/\1|\2/p' "$WORK/t-$tag.log" |
            awk -F'|' -v from="$from" -v to="$to" -v line="$n × ${r}p $mode" \
                '{ t = substr($1, 1, 23) } t >= from && t <= to && $2 > m { m = $2 }
                 END { printf "| %s | %d |\n", line, m }' >> "$GAPS"
    fi
    local t_lost t_late
    t_lost=$(count "$WORK/t-$tag.log" "$LOST_RE" "$WORK/t-$tag")
    t_late=$(count_late "$WORK/t-$tag.log" "$WORK/t-$tag")
    # When the last player reported "Load finished" (its own view of loading, before drawing).
    local loaded=-1 stamp
    if [ "$(grep -c 'Load finished' "$WORK/t-$tag.log" || true)" -ge "$n" ]; then
        stamp=$(grep 'Load finished' "$WORK/t-$tag.log" | tail -1 | cut -c1-23 | tr , .)
        loaded=$(awk -v a="$(date -d "$stamp" +%s.%N)" -v b="$(value start_epoch "$WORK/t-$tag")" \
            'BEGIN { printf "%.2f", a - b }')
    fi

    # The same options Tesselo's workers used, as their log tells.
    local opts=() o
    for o in $(sed -n 's/.*| VLC | DEBUG | VLC init options: //p' "$WORK/t-$tag.log" | head -1); do
        opts+=(--vlc-opt "$o")
    done
    grep -q '| VLC | DEBUG | Using plugin cache' "$WORK/t-$tag.log" && opts+=(--vlc-opt --no-plugins-scan)
    [ ${#opts[@]} -gt 0 ] || opts=(--vlc-opt --no-xlib --vlc-opt --aout=adummy)
    # The same cells: the windows Tesselo handed to libVLC.
    local geos=()
    mapfile -t geos < "$WORK/geo-$tag" 2>/dev/null || true
    if [ ${#geos[@]} -ne "$n" ]; then
        log "$tag: found ${#geos[@]} video windows in Tesselo, using a plain grid"
        local cols=1
        while ((cols * cols < n)); do ((cols++)); done
        local rows=$(((n + cols - 1) / cols))
        # A window that paints its pictures hands none to libVLC: its cells fill the screen.
        local w=1280 h=720
        [ "$window" = small ] || { w=1920 h=1080; }
        geos=()
        for ((i = 0; i < n; ++i)); do
            local col=$((i % cols)) row=$((i / cols))
            geos+=("$((w / cols))x$((h / rows))+$((col * w / cols))+$((row * h / rows))")
        done
    fi
    local args=()
    for ((i = 0; i < n; ++i)); do args+=("${geos[$i]}" "$clip"); done

    log "$tag: bare libVLC"
    "$MEASURE" --cells "$n" --duration "$DURATION" \
        -- "$BARE" --log "$WORK/b-$tag.log" --level "$VLC_LEVEL" "${opts[@]}" "${args[@]}" \
        > "$WORK/b-$tag" 2> "$WORK/b-$tag.err"
    local b_lost b_late
    b_lost=$(count "$WORK/b-$tag.log" "$LOST_RE" "$WORK/b-$tag")
    b_late=$(count_late "$WORK/b-$tag.log" "$WORK/b-$tag")

    # mpv: one process per clip, as a user would start it, in windows of the same cells; its
    # processes are the children of one small shell, whose tree is measured.
    local m="$WORK/m-$tag"
    if [ -n "$MPV" ]; then
        log "$tag: mpv"
        {
            echo 'trap "kill 0" TERM INT'
            for ((i = 0; i < n; ++i)); do
                printf '"%s" --no-config --vo=x11 --hwdec=no --ao=null --no-audio --loop-file=inf' "$MPV"
                printf ' --no-border --geometry=%s --no-osc --osd-level=0 --really-quiet "%s" &\n' \
                    "${geos[$i]}" "$clip"
            done
            echo 'wait'
        } > "$m.sh"
        BENCH_MPV_DROPS="$m.drops" "$MEASURE" --cells "$n" --duration "$DURATION" -- sh "$m.sh" \
            > "$m" 2> "$m.err"
    else
        : > "$m"
    fi

    local t="$WORK/t-$tag" b="$WORK/b-$tag"
    if [ -n "$SCALE" ]; then
        local ts bs
        ts=$(count "$t.log" "$LOST_RE" "$t" steady_epoch) bs=$(count "$b.log" "$LOST_RE" "$b" steady_epoch)
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$n" "${geos[0]%%+*}" "$(lost_pct "$ts" "$n" "$t")" \
            "$(lost_pct "$bs" "$n" "$b")" \
            "$([ -n "$MPV" ] && lost_pct "$(mpv_lost "$m")" "$n" "$m" || echo -1)" "$rep" \
            >> "$SCALE_RESULTS"
        log "$tag: $(tail -1 "$SCALE_RESULTS")"
        return
    fi
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$r" "$n" "$rep" \
        "$(value cpu_tree_s "$t")" "$(value cpu_tree_s "$b")" \
        "$(value steady_tree_pct "$t")" "$(value steady_tree_pct "$b")" \
        "$(value cpu_main_s "$t")" "$(value steady_main_pct "$t")" \
        "$(value peak_mem_kb "$t")" "$(value peak_mem_kb "$b")" \
        "$(value all_pictures_s "$t")" "$(value all_pictures_s "$b")" \
        "$t_lost" "$b_lost" "$(value processes "$t")" "${geos[0]}" "$loaded" \
        "$(value pss_kb "$t")" "$(value pss_kb "$b")" "$t_late" "$b_late" \
        "$(value cpu_tree_s "$m")" "$(value pss_kb "$m")" "$(value all_pictures_s "$m")" \
        | awk -F'\t' -v OFS='\t' -v w="$mode" '{ $3 = w; print }' >> "$RESULTS"
    log "$tag: $(tail -1 "$RESULTS")"
}

START=$(date +%s)
LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)
# mpv's drops, written by every mpv process: "pid epoch-seconds dropped-so-far" every half second.
cat > "$WORK/drops.lua" <<'LUA'
local dir = os.getenv("BENCH_MPV_DROPS")
if dir then
    local path = dir .. "." .. mp.get_property("pid")
    mp.add_periodic_timer(0.5, function()
        local f = io.open(path, "a")
        if not f then return end
        f:write(string.format("%s %d %d\n", mp.get_property("pid"), os.time(),
            (mp.get_property_number("frame-drop-count") or 0) +
            (mp.get_property_number("decoder-frame-drop-count") or 0)))
        f:close()
    end)
end
LUA
for line in "${LINES[@]}"; do
    IFS=: read -r res n window <<< "$line"
    for ((rep = 1; rep <= REPEAT; ++rep)); do
        run_one "$res" "$n" "$window" "$rep"
    done
done

if [ -n "$SCALE" ]; then
    TABLE=$(awk -F'\t' '
    function pct(x) { return x < 0 ? "-" : sprintf("%.2f", x) }
    {
        if (!($1 in c)) order[++nk] = $1
        c[$1]++; cell[$1] = $2
        for (f = 3; f <= 5; ++f) { if ($f < 0) bad[$1, f] = 1; s[$1, f] += $f }
    }
    END {
        print "| Cells | Cell | Lost % Tesselo | Lost % bare | Lost % mpv |"
        print "|---|---|---|---|---|"
        for (i = 1; i <= nk; ++i) {
            k = order[i]
            line = sprintf("| %d × 360p | %s |", k, cell[k])
            for (f = 3; f <= 5; ++f) {
                m = bad[k, f] ? -1 : s[k, f] / c[k]
                line = line " " pct(m) " |"
                if (m >= 0 && m < 1 && !(f in broke)) best[f] = k; else broke[f] = 1
            }
            print line
        }
        printf "\nScale (the most cells under 1 %% lost, each smaller count under it too): Tesselo %s, bare %s, mpv %s\n",
            (3 in best) ? best[3] : "none", (4 in best) ? best[4] : "none", (5 in best) ? best[5] : "none"
    }' "$SCALE_RESULTS")
    {
        echo "Scale benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $DURATION s per run, $REPEAT run(s) each, 360p25 clips"
        echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
        echo "libVLC: $(pkg-config --modversion libvlc), Xvfb 1920x1080x24 -dpi 96 -noreset, Tesselo's window resized to the screen, $PLAYERS players per worker${MPV:+, $("$MPV" --version | head -1 | cut -d" " -f1-2)}, wall time $(( $(date +%s) - START )) s"
        echo
        echo "$TABLE"
    } | tee "${OUT:-/dev/null}"
    [ -z "${BENCH_KEEP:-}" ] || { mkdir -p "$BENCH_KEEP" && cp -r "$WORK"/. "$BENCH_KEEP"/; }
    exit 0
fi

# ---- the table: means over the repeats ----
TABLE=$(awk -F'\t' '
function ratio(a, b) { return (b > 0 && a >= 0) ? sprintf("%.2f", a / b) : "-" }
function sec(x) { return x < 0 ? "never" : sprintf("%.2f", x) }
function count(x) { return x < 0 ? "-" : sprintf("%.0f", x) }
{
    k = $1 "\t" $2 "\t" $3
    if (!(k in c)) order[++nk] = k
    c[k]++
    for (f = 4; f <= 25; ++f) {
        if (f >= 17 && f <= 18) continue
        v = ($f == "nan" || $f == "") ? -1 : $f
        if (f == 12 || f == 13 || f >= 21) { if (v < 0) never[k, f] = 1 }
        s[k, f] += v
    }
    cell[k] = $17; sub(/\+.*/, "", cell[k])
    if ($18 < 0) noload[k] = 1
    ld[k] += $18
}
END {
    print "| Clips | Window | Cell | CPU s Tesselo | CPU s bare | T/B | Playing CPU % Tesselo | Playing CPU % bare | T/B | Main CPU s | Main % of a core while playing | Peak MiB Tesselo | Peak MiB bare | T/B | PSS MiB Tesselo | PSS MiB bare | T/B | All pictures s Tesselo | All pictures s bare | T/B | All loaded s Tesselo (log) | Late pictures Tesselo | Late pictures bare | Lost pictures Tesselo | Lost pictures bare | Processes | CPU s mpv | PSS MiB mpv | All pictures s mpv |"
    print "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
    for (i = 1; i <= nk; ++i) {
        k = order[i]; n = c[k]; split(k, p, "\t")
        for (f = 4; f <= 25; ++f) m[f] = s[k, f] / n
        for (f = 12; f <= 25; ++f) if (never[k, f]) m[f] = -1
        printf "| %d × %sp | %s | %s | %.1f | %.1f | %s | %.0f | %.0f | %s | %.2f | %.2f | %.0f | %.0f | %s | %.0f | %.0f | %s | %s | %s | %s | %s | %s | %s | %.0f | %.0f | %.0f | %s | %s | %s |\n",
            p[2], p[1], p[3], cell[k], m[4], m[5], ratio(m[4], m[5]), m[6], m[7], ratio(m[6], m[7]),
            m[8], m[9], m[10] / 1024, m[11] / 1024, ratio(m[10], m[11]),
            m[19] / 1024, m[20] / 1024, ratio(m[19], m[20]),
            sec(m[12]), sec(m[13]), ratio(m[12], m[13]), noload[k] ? "-" : sprintf("%.2f", ld[k] / n),
            count(m[21]), count(m[22]), m[14], m[15], m[16],
            m[23] < 0 ? "-" : sprintf("%.1f", m[23]), m[24] < 0 ? "-" : sprintf("%.0f", m[24] / 1024),
            m[25] < 0 ? "-" : sec(m[25])
    }
}' "$RESULTS")

{
    echo "Playback benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $DURATION s per run, $REPEAT run(s) each"
    echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), load average before: $LOAD_BEFORE, after: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "libVLC: $(pkg-config --modversion libvlc), Xvfb 1920x1080x24 -dpi 96 -noreset, $PLAYERS players per worker, libVLC log level $VLC_LEVEL${MPV:+, $("$MPV" --version | head -1 | cut -d" " -f1-2)}, wall time $(( $(date +%s) - START )) s"
    echo
    echo "$TABLE"
    if [ -s "$GAPS" ]; then
        echo
        echo "| Clips, window | Longest event-loop gap while playing, ms |"
        echo "|---|---|"
        cat "$GAPS"
    fi
} | tee "${OUT:-/dev/null}"
if [ -n "${BENCH_KEEP:-}" ]; then
    mkdir -p "$BENCH_KEEP" && cp -r "$WORK"/. "$BENCH_KEEP"/
fi
