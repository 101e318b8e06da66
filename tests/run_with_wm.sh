#!/usr/bin/env bash
# Runs one test executable on an X server of its own with a real window manager (openbox), so
# that minimising and full screen really happen. A server of its own: a window manager on the
# shared display would manage the other suites' windows too. Skips (77) without Xvfb or openbox.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v Xvfb >/dev/null && command -v openbox >/dev/null || { echo "no Xvfb or openbox"; exit 77; }
# shellcheck source=../scripts/xvfb.sh
. "$root/scripts/xvfb.sh"
WM_PID=""
cleanup() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
}
trap cleanup EXIT
start_xvfb 130 149 || { echo "Xvfb did not start"; exit 77; }
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
# The window manager is ready once it announces itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || { echo "openbox did not start"; exit 77; }
export QT_QPA_PLATFORM=xcb TESSELO_TEST_WM=1
"$@"
