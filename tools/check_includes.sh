#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a higher layer. The layers, lowest first:
#   params -> utils -> models -> utils/url_resolve -> utils/stream_proxy -> multiprocess
#   -> vlc_player -> dialogs -> widgets -> player -> main
# The network folders of utils work on the stream records of models, so they rank above them.
# A folder may include its own layer and any lower one. ./tools/check_includes.sh [src folder]
set -euo pipefail
SRC=${1:-"$(dirname "$0")/../src"}
LAYERS=(params utils models utils/url_resolve utils/stream_proxy multiprocess vlc_player dialogs
        widgets player main)

# The layer of a path below src/: its first folder, or the network folder of utils it is in.
layer_of() {
    case "$1" in
    utils/url_resolve/* | utils/stream_proxy/*) echo "${1%/*}" ;;
    *) echo "${1%%/*}" ;;
    esac
}

rank() {
    local i
    for i in "${!LAYERS[@]}"; do
        if [ "${LAYERS[$i]}" = "$1" ]; then
            echo "$i"
            return
        fi
    done
    echo -1
}

status=0
while IFS= read -r -d '' file; do
    rel=${file#"$SRC"/}
    own=$(rank "$(layer_of "$rel")")
    [ "$own" -ge 0 ] || continue
    while IFS=: read -r line included; do
        target=$(rank "$(layer_of "$included")")
        if [ "$target" -gt "$own" ]; then
            echo "$rel:$line: $(layer_of "$rel") must not include $included"
            status=1
        fi
    done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(find "$SRC" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ "$status" -ne 0 ]; then
    echo "check_includes: includes must point down the layers (${LAYERS[*]})" >&2
fi
exit "$status"
