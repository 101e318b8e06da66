#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a higher layer. The layers, lowest first:
#   params -> utils -> models -> utils/url_resolve -> utils/stream_proxy -> multiprocess
#   -> vlc_player -> dialogs -> widgets -> player -> main
# The network folders of utils work on the stream records of models, so they rank above them.
# A folder may include its own layer and any lower one. The build holds the coarse split (the
# widget layers in tesselo_core above tesselo_base); this is the finer order.
# ./tools/check_includes.sh [src folder]
set -euo pipefail
SRC=${1:-"$(dirname "$0")/../src"}
LAYERS="params utils models utils/url_resolve utils/stream_proxy multiprocess vlc_player dialogs
        widgets player main"

# One pass over every include line: "file:line:#include "x/y.h"".
cd "$SRC"
grep -rn --include='*.h' --include='*.cpp' '^#include "' . | sed 's|^\./||' | sort |
    awk -v layers="$LAYERS" '
    BEGIN {
        n = split(layers, names, /[ \n]+/)
        for (i = 1; i <= n; i++)
            if (names[i] != "")
                rank[names[i]] = i
        status = 0
    }
    # The layer of a path below src/: its first folder, or the network folder of utils it is in.
    function layer_of(path,    parts) {
        if (path ~ /^utils\/(url_resolve|stream_proxy)\//) {
            split(path, parts, "/")
            return parts[1] "/" parts[2]
        }
        split(path, parts, "/")
        return parts[1]
    }
    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        included = rest; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)
        own = layer_of(file)
        if (!(own in rank))
            next
        target = layer_of(included)
        if ((target in rank) && rank[target] > rank[own]) {
            printf "%s:%s: %s must not include %s\n", file, line, own, included
            status = 1
        }
    }
    END {
        if (status) {
            gsub(/[ \n]+/, " ", layers)
            print "check_includes: includes must point down the layers (" layers ")" > "/dev/stderr"
        }
        exit status
    }'
