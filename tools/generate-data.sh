#!/usr/bin/env bash
# Regenerates everything the editor ships that is drawn or synthesised rather than written by
# hand: the default skin data/Defaut, the sample skins data/Collection/Minuit and
# data/Collection/Ambre, and the editor's own pictures in ui/resources and core/resources.
#
# Usage: tools/generate-data.sh [build folder]   (default: ./build)
# Needs what scripts/setup.sh installs: cmake, Qt 6, ImageMagick, sox and lame.
# The output is the same on every run: no randomness, no time stamps.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
SKINS=(Defaut Collection/Minuit Collection/Ambre)

for tool in cmake convert sox lame; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh first" >&2; exit 1; }
done

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target skingen -j"$(nproc)"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Start each generated skin from an empty folder, so nothing stale survives a renamed file.
for skin in "${SKINS[@]}"; do
    rm -rf "${ROOT:?}/data/$skin"
done

"$BUILD/bin/skingen" "$ROOT/data" "$ROOT/ui/resources" "$WORK/companions"
# The pictures the miniature itself is drawn with belong to the core.
for picture in Handheld MaskTop MaskBottom IconeJeu; do
    mv "$ROOT/ui/resources/$picture.png" "$ROOT/core/resources/$picture.png"
done

# GIF companions: the pictures' transparent pixels become the GIF's transparent colour. The
# pictures have far fewer than 256 colours; +dither keeps every one of them exact.
(cd "$WORK/companions" && find . -name '*.png' | sort) | while read -r png; do
    png="${png#./}"
    convert "$WORK/companions/$png" +dither "$ROOT/data/${png%.png}.gif"
done

# One arpeggio: each note a tone with a soft octave above it, starting `step` seconds after
# the one before; the whole rings out in a little reverb and fades. Mono MP3 at 96 kbit/s.
#   jingle OUT WAVE STEP NOTE_LENGTH FREQUENCY...
jingle() {
    local out="$1" wave="$2" step="$3" len="$4"
    shift 4
    local i=0 parts=()
    for f in "$@"; do
        local octave delay decay
        octave=$(awk -v f="$f" 'BEGIN { print f * 2 }')
        delay=$(awk -v i="$i" -v s="$step" 'BEGIN { print i * s }')
        decay=$(awk -v l="$len" 'BEGIN { print l * 0.9 }')
        sox -n -r 44100 -c 1 "$WORK/note$i.wav" \
            synth "$len" "$wave" "$f" sine mix "$octave" \
            fade q 0.006 "$len" "$decay" pad "$delay"
        parts+=("$WORK/note$i.wav")
        i=$((i + 1))
    done
    sox -m "${parts[@]}" "$WORK/mix.wav"
    local total
    total=$(awk -v n="$#" -v s="$step" -v l="$len" 'BEGIN { print (n - 1) * s + l + 0.35 }')
    sox "$WORK/mix.wav" "$WORK/ring.wav" pad 0 0.35 reverb 30 50 70 norm -3 \
        fade q 0 "$total" 0.3
    lame --quiet -m m -b 96 --resample 44.1 "$WORK/ring.wav" "$out"
    rm -f "$WORK"/note*.wav "$WORK/mix.wav" "$WORK/ring.wav"
}

# Defaut: a bright C major arpeggio up at start-up, down at shutdown.
jingle "$ROOT/data/Defaut/startup.mp3" sine 0.12 0.9 523.25 659.26 783.99 1046.50
jingle "$ROOT/data/Defaut/shutdown.mp3" sine 0.14 0.9 1046.50 783.99 659.26 523.25
# Minuit: a glassy A minor, slower, with triangle tones.
jingle "$ROOT/data/Collection/Minuit/startup.mp3" triangle 0.15 1.0 440.00 523.25 659.26 880.00
jingle "$ROOT/data/Collection/Minuit/shutdown.mp3" triangle 0.16 1.0 880.00 659.26 523.25 440.00
# Ambre: a warm plucked F major.
jingle "$ROOT/data/Collection/Ambre/startup.mp3" pluck 0.11 1.0 349.23 440.00 523.25 698.46
jingle "$ROOT/data/Collection/Ambre/shutdown.mp3" pluck 0.13 1.0 698.46 523.25 440.00 349.23

echo "generated: ${SKINS[*]/#/data/}, ui/resources and core/resources"
