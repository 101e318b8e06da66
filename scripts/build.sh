#!/usr/bin/env bash
# Configures (once) and builds Tesselo into ./build. Incremental; uses ccache when present.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TESSELO_BUILD_DIR:-build}
GENERATOR=()
command -v ninja >/dev/null && GENERATOR=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
