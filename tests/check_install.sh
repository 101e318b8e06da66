#!/usr/bin/env bash
# Installs a build into a temporary prefix, as a package or `cmake --install` would, and checks
# what a Linux desktop reads of it: check_install.sh BUILD_DIR SOURCE_DIR.
set -euo pipefail
build=$1
source=$2
id=org.korvane.Tesselo
root=$(mktemp -d "${TMPDIR:-/tmp}/tesselo-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" > /dev/null
share=$root/usr/share

fail() { echo "check_install: $*" >&2; exit 1; }
[ -x "$root/usr/bin/tesselo" ] || fail "no program in bin"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" > /dev/null || fail "metainfo"
for size in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "icon $icon"
done
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon"

# The playlist type, as a file manager sees it: by its suffix, and by its first line alone (also
# after a byte-order mark, as Windows editors write it).
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
cp "$source/tests/data/playlist_two_videos.tsls" "$root/saved.tsls"
cp "$source/tests/data/playlist_two_videos.tsls" "$root/saved"
cp "$source/fuzz/corpus/fuzz_playlist_reader/hand_written.tsls" "$root/hand_written"
for f in saved.tsls saved hand_written; do
    type=$(XDG_DATA_DIRS="$share" XDG_DATA_HOME="$root/nothing" XDG_CURRENT_DESKTOP=GNOME \
        xdg-mime query filetype "$root/$f")
    [ "$type" = application/x-tesselo-playlist ] || fail "$f is $type"
done
echo "check_install: installed files valid, playlists recognised"
