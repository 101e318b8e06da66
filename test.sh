#!/usr/bin/env bash
# Installs what is missing, builds Tesselo and runs the whole test suite: ./test.sh [ctest args]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
# The tree is formatted and its includes point down the layers.
./tools/check_format.sh
./tools/check_includes.sh
# Warnings fail the build here, so none creeps in unseen.
./scripts/build.sh -DTESSELO_WERROR=ON

# Tests that need a real X server (playback into native windows) use this display; the rest run
# on Qt's offscreen platform.
XVFB_PID=""
trap '[ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        # Without -noreset the server resets whenever its last client leaves (a screenshot, an
        # input tool), and a client that connects during the reset fails.
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        # Ready when a client can connect, not when the socket file appears.
        for _ in $(seq 100); do
            xdpyinfo -display ":$n" >/dev/null 2>&1 && break
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$XVFB_PID" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            export DISPLAY=":$n"
            break
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    if [ -z "$XVFB_PID" ]; then
        echo "test.sh: Xvfb did not start; the playback suites will be skipped" >&2
    fi
fi

cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"
