#!/usr/bin/env bash
# Installs the Debian 12 packages Tesselo needs to build, run and test. Only missing packages are installed.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config clang-format
    qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools libqt5x11extras5-dev
    qt5-image-formats-plugins libqt5svg5
    libbackward-cpp-dev libdw-dev
    libvlc-dev libvlc-bin vlc-plugin-base vlc-plugin-video-output
    fonts-hack-ttf
    # The interface's languages: Qt's own catalogues, and glyphs for Chinese, Japanese, Korean
    # (Noto CJK) and Arabic (DejaVu) where the bundled Hack font has none.
    qttranslations5-l10n fonts-noto-cjk fonts-dejavu-core
    ffmpeg xvfb xauth x11-utils openbox xdotool
    # A Wayland compositor without a screen, and Qt's wayland platform, for the Wayland suite.
    weston qtwayland5
    dbus-daemon
    yt-dlp streamlink libcurl4-openssl-dev libcpp-httplib-dev
    imagemagick icnsutils librsvg2-bin
    # The installed desktop files: their validators, the MIME database and how a desktop queries it.
    desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin
    # A real MPRIS client for the media-key suite.
    playerctl
    # The sanitizer build of the test command: clang, its sanitizer and libFuzzer runtimes (only
    # recommended by clang) and the symbolizer for readable reports.
    clang libclang-rt-dev llvm
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
