#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks what it declares, unpacks it into a
# temporary root and plays a clip with the program it installs: check_package.sh BUILD_DIR.
# Needs an X server (DISPLAY); without one it is skipped (exit 77).
set -euo pipefail
build=$1
[ -n "${DISPLAY:-}" ] || { echo "check_package: no X server"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tesselo-package.XXXXXX")
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/tesselo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libvlc5 vlc-plugin-base vlc-plugin-video-output libqt5widgets5; do
    grep -qw -- "$p" <<< "$depends" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "yt-dlp, streamlink, qttranslations5-l10n, fonts-noto-cjk" ] || fail "Recommends"
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/tesselo usr/share/applications/org.korvane.Tesselo.desktop \
    usr/share/metainfo/org.korvane.Tesselo.metainfo.xml \
    usr/share/mime/packages/org.korvane.Tesselo.xml \
    usr/share/icons/hicolor/48x48/apps/org.korvane.Tesselo.png; do
    [ -e "$work/root/$f" ] || fail "the package lacks $f"
done
if dpkg-deb -c "$deb" | grep -q 'tst_\|tesselo_test_program'; then fail "test programs packaged"; fi

# The installed program, started as a user starts it, plays a clip and ends cleanly on Ctrl+C.
data=$work/data/korvane/Tesselo
mkdir -p "$data"
printf '[misc]\nvlc_options="--no-xlib --aout=adummy"\n[logging]\nlog_level=10\n[player]\none_instance=false\n' > "$data/settings.ini"
ffmpeg -v error -f lavfi -i color=c=red:size=320x240:rate=25:duration=10 -c:v libx264 \
    -pix_fmt yuv420p "$work/red.mp4"
XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR= "$work/root/usr/bin/tesselo" "$work/red.mp4" \
    > "$work/out.log" 2>&1 &
pid=$!
for _ in $(seq 200); do
    grep -q 'Load finished' "$data/tesselo.log" 2> /dev/null && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
grep -q 'Load finished' "$data/tesselo.log" 2> /dev/null ||
    { cat "$data/tesselo.log" "$work/out.log" >&2 || true; fail "the installed program did not play"; }
kill -INT "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "check_package: $(basename "$deb") declares its dependencies and its program plays a clip"
