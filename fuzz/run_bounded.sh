#!/usr/bin/env bash
# One bounded fuzz run, as ctest does it: run_bounded.sh TARGET SEED_CORPUS SECONDS.
# New inputs go to a scratch folder (the seeds stay as they are); a finding is written there
# too, named in the output, and fails the run.
set -euo pipefail
target=$1
seeds=$2
seconds=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$target").XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
export ASAN_OPTIONS=${ASAN_OPTIONS:-fast_unwind_on_malloc=0:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../tests/sanitizers/lsan.supp}
status=0
"$target" "$work/corpus" "$seeds" -max_total_time="$seconds" -max_len=8192 \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$work/" || status=$?
if [ "$status" -ne 0 ]; then
    for f in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
        [ -e "$f" ] || continue
        echo "finding: $f"
        base64 -w 100 "$f"
    done
fi
exit "$status"
