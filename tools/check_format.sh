#!/usr/bin/env bash
# Fails when a C or C++ file of the tree differs from what clang-format makes of it (the style is
# .clang-format at the root). ./tools/check_format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h' 2>/dev/null ||
                     find app bench src tests \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \))
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "check_format: run tools/check_format.sh --fix" >&2
    exit 1
fi
