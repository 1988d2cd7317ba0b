#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds the editor in ./build.
# Usage: scripts/setup.sh [target ...]   (no target: everything, tests included)
#        scripts/setup.sh --packages-only [package ...]
#            installs what is missing of the list below and of the packages named, and stops
#            (scripts/fuzz.sh and scripts/test-sanitized.sh add their compilers' packages so)
set -euo pipefail
cd "$(dirname "$0")/.."

packages_only=0
extra=()
if [ "${1:-}" = "--packages-only" ]; then
    packages_only=1
    shift
    extra=("$@")
    set --
fi

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-multimedia-dev            # Qt 6: Core, Gui, Widgets, Test, Multimedia
    qt6-translations-l10n                      # Qt's own texts (buttons, file dialogs) in French
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good   # audio back end, MP3 decoding
    fonts-dejavu-core                          # without a font every glyph is a box
    xvfb xauth                                 # screenshots of the windows
    imagemagick sox libsox-fmt-mp3 lame        # tools/: GIF companions and the jingles
    libbenchmark-dev                           # bench/: the benchmark program
    desktop-file-utils appstream               # install test: desktop entry, AppStream metadata
    dpkg-dev file                              # cpack -G DEB: dpkg-shlibdeps finds the libraries
    lintian                                    # package test: the .deb as Debian checks its own
    libarchive-dev                             # skin archives: read (zip, 7z, rar, tar) and zip
    zip unzip p7zip-full                       # tests: archives made by the archiving programs
    strace                                     # tests: faults injected into a save
)

missing=()
for p in "${PACKAGES[@]}" "${extra[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

((packages_only)) && exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
