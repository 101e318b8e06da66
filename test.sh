#!/usr/bin/env bash
# Installs what is missing, builds Tesselo and runs the whole test suite: ./test.sh [ctest args]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/build.sh

# Tests that need a real X server (playback into native windows) use this display; the rest run
# on Qt's offscreen platform.
XVFB_PID=""
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$n"
            break
        fi
    done
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break
        sleep 0.1
    done
    if [ ! -e "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
        echo "test.sh: Xvfb did not start; the playback suites will be skipped" >&2
        unset DISPLAY
    fi
fi
trap '[ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true' EXIT

cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"
