#!/usr/bin/env bash
# Tests the Windows build (scripts/build-windows.sh makes it) under Wine:
#   1. the core, command-line and window tests of build-win/, built here and run by ctest through
#      wine64 (the windows offscreen, as on Linux);
#   2. the packaged editor, build-win/trelvane-<version>-win64/, started under Wine on an Xvfb
#      display: it must show its main window and paint it (TRELVANE_QUIT_AFTER_FIRST_PAINT ends
#      it then);
#   3. the sample skins saved by the packaged trelvane-cli.exe convert under Wine and by the
#      Linux build's trelvane-cli convert: the files must be byte for byte the same.
# Closes with "windows: N passed, N failed" over the tests of 1 and the checks of 2 and 3.
#
# Usage: scripts/test-windows.sh [--shots DIR]
#   --shots DIR  also photographs the Xvfb screen with the packaged editor's main window
#                (DIR/win-main.png) and its colour editor (DIR/win-ini.png) as Wine shows them
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=$ROOT/build-win
CACHE=${TRELVANE_WIN_CACHE:-$HOME/.cache/trelvane-win}
QT=$CACHE/qt-6.4.2
DEPS=$CACHE/deps
HOST=x86_64-w64-mingw32
SHOTS=""
while (($#)); do
    case $1 in
        --shots) SHOTS=$(realpath -m -- "${2:?--shots needs a folder}"); shift ;;
        *) echo "usage: $0 [--shots DIR]" >&2; exit 2 ;;
    esac
    shift
done

if [ ! -f "$BUILD/CMakeCache.txt" ] || [ ! -d "$QT" ]; then
    echo "No Windows build: run scripts/build-windows.sh first (with the same TRELVANE_WIN_CACHE)." >&2
    exit 2
fi
# The Linux build's trelvane-cli, for the comparison (and the packages Wine and Xvfb need).
scripts/setup.sh --packages-only wine64 xvfb xauth fonts-dejavu-core ${SHOTS:+imagemagick xdotool}
scripts/setup.sh trelvane-cli layout_data >/dev/null   # the program and its DATA

WINE=""
for w in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
    if [ -n "$w" ] && [ -x "$w" ]; then WINE=$w; break; fi
done
[ -n "$WINE" ] || { echo "no wine64 found" >&2; exit 2; }

# A Wine prefix of the tests' own, kept in the build folder; no Wine message but errors.
export WINEPREFIX=$BUILD/wine
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no offer to install Mono or Gecko
# The tests run from the build tree: Wine finds Qt's, libarchive's and MinGW's DLLs on this path
# (Z: is Wine's drive for the Unix root).
wine_path=""
for dir in "$QT/bin" "$DEPS/bin" \
    "$(dirname "$($HOST-g++-posix -print-file-name=libstdc++-6.dll)")" \
    "$(dirname "$($HOST-g++-posix -print-file-name=libwinpthread-1.dll)")"; do
    wine_path+="Z:${dir//\//\\};"
done
export WINEPATH=$wine_path
# Qt's offscreen platform on Windows reads its fonts from this folder (there is no fontconfig).
# Wine passes no QT_ variable to a Windows program but from a WINE prefix.
export WINEQT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Wine prefix"
"$WINE" wineboot --init >/dev/null 2>&1 || true
"$(dirname "$WINE")/wineserver" -w 2>/dev/null || true
# The Wine server and Wine's own services, started here once for every test: started by a test,
# they would hold its output open, and ctest would wait for them to end.
"$(dirname "$WINE")/wineserver" -p >/dev/null 2>&1
"$WINE" wineboot >/dev/null 2>&1 || true

echo "== Building the tests of the Windows build"
# The test programs alone (they bring the programs they run); the tools and the benchmarks are
# not run here.
tests=()
for file in tests/core/*Test.cpp tests/ui/*Test.cpp tests/cli/*Test.cpp; do
    tests+=("$(basename "$file" .cpp)")
done
PKG_CONFIG_LIBDIR=$DEPS/lib/pkgconfig PKG_CONFIG_PATH="" \
    nice -n 19 cmake --build "$BUILD" --parallel "$(nproc)" --target "${tests[@]}"

passed=0
failed=0

echo "== Core, command-line and window tests under Wine"
set +e
ctest --test-dir "$BUILD" -R '^(core|ui|cli)\.' --output-on-failure -j"$(nproc)" \
    | tee "$BUILD/wine-ctest.log"
set -e
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$BUILD/wine-ctest.log" \
    | tail -n1)
if [ -n "$summary" ]; then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
else
    echo "ctest gave no summary" >&2
    failed=$((failed + 1))
fi

check() {  # check NAME COMMAND...: one check of the packaged programs
    local name=$1
    shift
    if "$@"; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        failed=$((failed + 1))
    fi
}

# On the Xvfb display: starts the packaged editor, photographs the screen once its main window
# shows, goes to the tab "Etape 04" (Ctrl+PageDown, the key of the "next" button), presses its
# button that opens the colour editor, and photographs the screen again.
photograph() {
    local window i X Y
    "$WINE" "$SMOKE/editor/trelvane.exe" >"$SMOKE/shots.log" 2>&1 &
    waitfor() {  # waitfor REGEX: the window shown whose title matches
        for ((i = 0; i < 120; i++)); do
            xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep . && return
            sleep 1
        done
        return 1
    }
    window=$(waitfor '^Trelvane SCDS1$') || return 1
    sleep 5  # the first paint, the collection's miniatures
    import -window root "$SHOTS/win-main.png" || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 300)) $((Y + 250)) click 1 2>/dev/null
    for i in 1 2 3 4; do
        xdotool key --window "$window" ctrl+Next 2>/dev/null
        sleep 1
    done
    # The middle of the button, at (244, 102) and 228x21 on the tab page, which lies at (8, 8)
    # in the window.
    xdotool mousemove $((X + 8 + 244 + 114)) $((Y + 8 + 102 + 10)) click 1 2>/dev/null
    waitfor 'skin\.ini' >/dev/null || return 1
    sleep 3
    import -window root "$SHOTS/win-ini.png" || return 1
    "$(dirname "$WINE")/wineserver" -k  # the editor, the one program of the prefix running
}

package=$(find "$BUILD" -maxdepth 1 -type d -name 'trelvane-*-win64' | head -n1)
if [ -z "$package" ]; then
    echo "FAIL no packaged folder build-win/trelvane-<version>-win64" >&2
    failed=$((failed + 1))
else
    echo "== The packaged editor under Wine and Xvfb: $package"
    # A Wine started without a display (by the tests above) would keep showing every window on
    # no display: the programs below start a Wine of their own, on the Xvfb display.
    "$(dirname "$WINE")/wineserver" -k 2>/dev/null || true
    # A copy, so that the portable editor's own data (options, screenshots) stays out of the
    # folder that is zipped.
    smoke=$(mktemp -d)
    cp -r "$package" "$smoke/editor"

    starts() {
        TRELVANE_QUIT_AFTER_FIRST_PAINT=1 timeout 300 \
            xvfb-run -a -s "-screen 0 1280x1024x24" "$WINE" "$smoke/editor/trelvane.exe" \
            >"$smoke/editor.log" 2>&1
    }
    check "the editor starts under Wine and paints its main window" starts

    if [ -n "$SHOTS" ]; then
        mkdir -p "$SHOTS"
        export WINE SHOTS SMOKE=$smoke
        check "the main window and the colour editor photographed under Wine" \
            timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f photograph); photograph"
    fi

    same_skin() {  # same_skin SAMPLE: convert under Linux and under Wine, then compare
        local sample=$1
        rm -rf "$smoke/linux-$sample" "$smoke/win-$sample"
        "$ROOT/build/bin/trelvane-cli" convert "$ROOT/data/Collection/$sample" \
            "$smoke/linux-$sample" || return 1
        timeout 300 "$WINE" "$smoke/editor/trelvane-cli.exe" convert \
            "$ROOT/data/Collection/$sample" "$smoke/win-$sample" || return 1
        [ -f "$smoke/win-$sample/skin.ini" ] || return 1
        diff -r "$smoke/linux-$sample" "$smoke/win-$sample"
    }
    for sample in $(ls "$ROOT/data/Collection"); do
        [ -d "$ROOT/data/Collection/$sample" ] || continue
        check "sample skin $sample saved by the Windows build is byte-identical" same_skin "$sample"
    done
    "$(dirname "$WINE")/wineserver" -k 2>/dev/null || true
    rm -rf "$smoke"
fi

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
