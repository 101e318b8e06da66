#!/usr/bin/env bash
# Configures (once, or again when given -D options) and builds Tesselo into ./build:
# ./scripts/build.sh [cmake options]. Incremental; uses ccache when present.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TESSELO_BUILD_DIR:-build}
GENERATOR=()
command -v ninja >/dev/null && GENERATOR=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
elif [ $# -gt 0 ]; then
    # Options given to an existing build directory take effect there too.
    cmake -S . -B "$BUILD_DIR" "$@"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
