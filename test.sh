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
    # shellcheck source=scripts/xvfb.sh
    . ./scripts/xvfb.sh
    start_xvfb 90 120 || true
    if [ -z "$XVFB_PID" ]; then
        echo "test.sh: Xvfb did not start; the playback suites will be skipped" >&2
    fi
fi

ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"

# The same code again in one clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan): the suites that read outside input (ctest label "asan", listed in
# tests/CMakeLists.txt) and a bounded run of every fuzz target over its seed corpus (label
# "fuzz"). Any report fails the command.
./scripts/build.sh --sanitize=address --target asan_suites --target fuzz_targets
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -L 'asan|fuzz'
