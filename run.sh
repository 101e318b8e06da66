#!/usr/bin/env bash
# Installs what is missing, builds and starts Tesselo: ./run.sh [files or URLs]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/build.sh >&2
exec ./build/tesselo "$@"
