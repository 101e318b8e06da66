#!/usr/bin/env bash
# Configures (once, or again when given -D options) and builds Tesselo into ./build:
# ./scripts/build.sh [--sanitize=address|thread] [--target NAME]... [cmake options]
# --sanitize=address builds with clang into ./build-asan: AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets; --sanitize=thread into ./build-tsan:
# ThreadSanitizer. --target builds only the named targets. Incremental; uses ccache when present.
set -euo pipefail
cd "$(dirname "$0")/.."
SANITIZE=""
TARGETS=()
CMAKE_ARGS=()
while [ $# -gt 0 ]; do
    case "$1" in
    --sanitize=*) SANITIZE=${1#--sanitize=} ;;
    --target)
        TARGETS+=(--target "$2")
        shift
        ;;
    *) CMAKE_ARGS+=("$1") ;;
    esac
    shift
done

VARIANT=()
# What the sanitizers' own guides advise: light optimisation, and line tables enough for their
# reports (full debug information would double the build).
SANITIZER_FLAGS=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only")
case "$SANITIZE" in
"") BUILD_DIR=${TESSELO_BUILD_DIR:-build} ;;
address)
    BUILD_DIR=${TESSELO_BUILD_DIR:-build-asan}
    # One clang build serves the suites under the sanitizers and the libFuzzer targets.
    VARIANT=(-DCMAKE_CXX_COMPILER=clang++ -DTESSELO_SANITIZE=address -DTESSELO_FUZZ=ON
        "${SANITIZER_FLAGS[@]}")
    ;;
thread)
    BUILD_DIR=${TESSELO_BUILD_DIR:-build-tsan}
    VARIANT=(-DCMAKE_CXX_COMPILER=clang++ -DTESSELO_SANITIZE=thread "${SANITIZER_FLAGS[@]}")
    ;;
*)
    echo "build.sh: --sanitize takes address or thread, not '$SANITIZE'" >&2
    exit 2
    ;;
esac

GENERATOR=()
command -v ninja >/dev/null && GENERATOR=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "${VARIANT[@]}" "${CMAKE_ARGS[@]}"
elif [ ${#CMAKE_ARGS[@]} -gt 0 ]; then
    # Options given to an existing build directory take effect there too.
    cmake -S . -B "$BUILD_DIR" "${CMAKE_ARGS[@]}"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${TARGETS[@]}"
