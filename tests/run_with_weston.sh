#!/usr/bin/env bash
# Runs one test executable as a client of Weston's headless compositor, on Qt's wayland platform
# and without any X server, as on a Wayland desktop without XWayland. Skips (77) without weston
# or Qt's wayland platform plugin.
set -uo pipefail
command -v weston >/dev/null || { echo "no weston"; exit 77; }
plugins="$(qtpaths --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt5/plugins)"
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null || { echo "no Qt wayland platform"; exit 77; }
runtime="$(mktemp -d)"
chmod 700 "$runtime"
WESTON_PID=""
cleanup() {
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-tesselo
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { cat "$runtime/weston.log"; echo "weston did not start"; exit 77; }
unset DISPLAY
export QT_QPA_PLATFORM=wayland TESSELO_TEST_WESTON=1
"$@"
