#!/usr/bin/env bash
# cpack -G DEB gives a package that declares what the editor needs and installs an editor that
# works from a folder it cannot write: unpacked into a temporary root, run offscreen from a
# read-only folder with a HOME of its own, it starts, lists the sample skins, saves a skin to
# the user's collection, takes a screenshot and remembers the language chosen after a restart;
# and nothing in the unpacked tree changes.
# Usage: package_test.sh BUILD_DIR DRIVER_LIBRARY APP_ID
set -euo pipefail
BUILD="$(realpath "$1")" DRIVER="$(realpath "$2")" APP_ID="$3"
source "$(dirname "$0")/common.sh"

WORK="$(mktemp -d)"
cleanup() {
    chmod -R u+w "$WORK" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/package" >/dev/null
DEBS=("$WORK"/package/*.deb)
[ "${#DEBS[@]}" -eq 1 ] && [ -f "${DEBS[0]}" ] || fail "cpack made no single .deb: ${DEBS[*]}"
DEB="${DEBS[0]}"

# The dependencies: the Qt 6 libraries the programs link (found by dpkg-shlibdeps) and what is
# only loaded at run time. Every package named must be a real one: each is installed here.
DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
              gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-dejavu-core \
              qt6-translations-l10n; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$DEPENDS" || fail "Depends lacks $needed: $DEPENDS"
done
IFS=',' read -ra clauses <<<"$DEPENDS"
for clause in "${clauses[@]}"; do
    name="$(sed -E 's/^ *([^ (|]+).*/\1/' <<<"$clause")"
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
        fail "the declared dependency $name is no package installed here"
done
[ "$(dpkg-deb -f "$DEB" Package)" = trelvane ] || fail "package name"

# Unpacked into a temporary root; the editor runs from an empty folder inside it.
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
for f in usr/bin/trelvane usr/share/trelvane/DATA/Defaut/skin.ini \
         "usr/share/applications/$APP_ID.desktop" "usr/share/metainfo/$APP_ID.metainfo.xml" \
         "usr/share/icons/hicolor/48x48/apps/$APP_ID.png"; do
    [ -e "$ROOT/$f" ] || fail "the package lacks /$f"
done
mkdir "$ROOT/cwd"
chmod -R a-w "$ROOT"
# As root, permissions stop nothing: the root is also mounted read-only for each run, where
# the system allows mount namespaces. Either way the tree is compared before and after.
if [ "$(id -u)" -ne 0 ]; then
    echo "read-only: $ROOT without write permission"
elif unshare --mount --propagation private true 2>/dev/null; then
    export READONLY_ROOT="$ROOT"
    echo "read-only: $ROOT mounted read-only in each run's own mount namespace"
else
    echo "read-only: running as root without mount namespaces; writes are found by comparison"
fi
before="$(tree_state "$ROOT")"

HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR"
USER_DATA="$HOME_DIR/.local/share/$APP_ID"
EXE="$ROOT/usr/bin/trelvane"

# First run: the samples are listed; save, screenshot, choose English, close.
R1="$WORK/first.report"
drive "$EXE" "$R1" "report;caption=CmdNouveauSkin;tab=4;title=Essai paquet;tab=5;click=CmdSaveCollection;tab=4;click=CmdScreenshot01;language=English;close" \
    "$HOME_DIR" "$ROOT/cwd" || fail "the first run ended with status $?: $(cat "$R1" 2>/dev/null)"
expect_line "$R1" "exe=$EXE"
expect_line "$R1" "skins=Ambre|Minuit"
expect_line "$R1" "caption:CmdNouveauSkin=Nouveau"
expect_line "$R1" "message=Enregistrement du skin terminé !"
expect_line "$R1" "message=Screenshot terminé"
expect_line "$R1" "closing=Lanceur"
refuse_line "$R1" "erreur"
refuse_line "$R1" "^missing="
grep -q "^Title=Essai paquet"$'\r'"$" "$USER_DATA/Collection/Essai paquet/skin.ini" ||
    fail "the skin is not in the user's collection"
[ -f "$USER_DATA/Collection/Essai paquet/ico/nds.bmp" ] || fail "the saved skin lacks its icons"
shots=("$USER_DATA"/ScreenShots/"Essai paquet "*.bmp)
[ -f "${shots[0]}" ] || fail "no screenshot in the user's folder"
[ "$(head -c 2 "${shots[0]}")" = BM ] || fail "the screenshot is no BMP"
[ "$(cat "$USER_DATA/Options.ini")" = "Language=English"$'\r' ] || fail "Options.ini: $(cat -A "$USER_DATA/Options.ini")"

# Second run: English at once, the saved skin listed with the samples.
R2="$WORK/second.report"
drive "$EXE" "$R2" "report;caption=CmdNouveauSkin;close" "$HOME_DIR" "$ROOT/cwd" ||
    fail "the second run ended with status $?: $(cat "$R2" 2>/dev/null)"
expect_line "$R2" "caption:CmdNouveauSkin=New"
expect_line "$R2" "skins=Ambre|Essai paquet|Minuit"
refuse_line "$R2" "^message="

# Nothing was written where the program is installed.
[ "$(tree_state "$ROOT")" = "$before" ] || fail "the unpacked tree changed:
$(diff <(echo "$before") <(tree_state "$ROOT") | head -20)"

echo "package test passed: $(basename "$DEB")"
