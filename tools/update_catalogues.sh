#!/usr/bin/env bash
# Brings the translation catalogues in line with the sources: new texts enter every catalogue as
# unfinished, texts that left the sources leave the catalogues. Run it after changing user texts,
# then translate what it marked unfinished (the catalogue check of the test command fails until
# then).
# ./tools/update_catalogues.sh
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/src/resources/translations"
LANGS="ar_SA de_DE es_ES fr_FR hu_HU it_IT ja_JP ko_KR nl_NL pl_PL pt_BR ru_RU zh_CN"
mkdir -p "$OUT"
cd "$ROOT"
for lang in $LANGS; do
    lupdate -silent -locations none -no-obsolete -source-language en_US -target-language "$lang" \
        src app -ts "$OUT/$lang.ts"
done
