#!/usr/bin/env bash
# Renders the artwork into one PNG for review: every theme glyph in the light theme (on #f0f0f0)
# and in the dark theme (on #2b2b2b) at 32 px with its id below it, then the flags and the
# application icons. The dark glyphs are made the same way as the build makes them: #000000
# becomes #ffffff.
#
# Usage: tools/contact_sheet.sh OUTPUT.png [SIZE]
# Needs rsvg-convert (librsvg2-bin) and montage/convert (imagemagick).
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 OUTPUT.png [SIZE]" >&2
    exit 2
fi
out=$1
size=${2:-32}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
res=$root/src/resources
glyphs=$res/icons/glyphs

for tool in rsvg-convert montage convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh)" >&2; exit 1; }
done

# ImageMagick's default label font is often not installed; take whatever sans font fontconfig offers.
font=()
if command -v fc-match >/dev/null; then
    f=$(fc-match -f '%{file}' sans 2>/dev/null || true)
    [ -n "$f" ] && font=(-font "$f")
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# theme name, background, label colour
render_theme() {
    local theme=$1 bg=$2 fg=$3
    mkdir -p "$tmp/$theme"
    local svg id
    for svg in "$glyphs"/*.svg; do
        id=$(basename "$svg" .svg)
        if [ "$theme" = dark ]; then
            sed 's/#000000/#ffffff/g' "$svg" >"$tmp/$theme/$id.svg"
        else
            cp "$svg" "$tmp/$theme/$id.svg"
        fi
        rsvg-convert -w "$size" -h "$size" -b "$bg" -o "$tmp/$theme/$id.png" "$tmp/$theme/$id.svg"
    done
    montage "${font[@]}" -background "$bg" -fill "$fg" -pointsize 10 -label '%t' "$tmp/$theme"/*.png \
        -tile 10x -geometry "+36+6" -title "$theme theme" "$tmp/sheet-$theme.png"
}

render_theme light '#f0f0f0' '#202020'
render_theme dark '#2b2b2b' '#e0e0e0'

mkdir -p "$tmp/flags" "$tmp/app"
for svg in "$res"/flags/flag_*.svg; do
    [ -e "$svg" ] || continue
    name=$(basename "$svg" .svg)
    rsvg-convert -w 48 -h 32 -o "$tmp/flags/${name#flag_}.png" "$svg"
done
for svg in "$res"/icons/app/*.svg; do
    [ -e "$svg" ] || continue
    name=$(basename "$svg" .svg)
    for px in 16 32 64 128; do
        rsvg-convert -w "$px" -h "$px" -o "$tmp/app/${name}_$px.png" "$svg"
    done
done

parts=("$tmp/sheet-light.png" "$tmp/sheet-dark.png")
if compgen -G "$tmp/flags/*.png" >/dev/null; then
    montage "${font[@]}" -background '#808080' -fill '#000000' -pointsize 10 -label '%t' "$tmp"/flags/*.png \
        -tile 14x -geometry "+8+6" -title "flags" "$tmp/sheet-flags.png"
    parts+=("$tmp/sheet-flags.png")
fi
if compgen -G "$tmp/app/*.png" >/dev/null; then
    for bg in '#f0f0f0' '#2b2b2b'; do
        montage "${font[@]}" -background "$bg" -fill '#808080' -pointsize 10 -label '%t' "$tmp"/app/*.png \
            -geometry "+30+6" -tile 8x "$tmp/sheet-app-${bg#\#}.png"
        parts+=("$tmp/sheet-app-${bg#\#}.png")
    done
fi

convert "${parts[@]}" -background '#808080' -gravity center -append +repage "$out"
echo "wrote $out"
