#!/usr/bin/env bash
# The editor run from the build tree keeps the user's data in the user's data folder: a skin
# saved to the collection under a sample's name is the user's own, the next build leaves it as
# it is, and the next start lists and keeps it; the build tree's DATA is never written.
# Usage: build_tree_test.sh BUILD_DIR DRIVER_LIBRARY APP_ID
set -euo pipefail
BUILD="$(realpath "$1")" DRIVER="$(realpath "$2")" APP_ID="$3"
source "$(dirname "$0")/common.sh"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR"
EXE="$BUILD/bin/trelvane"
[ ! -e "$BUILD/bin/portable" ] || fail "the build tree is set up for portable use"
SAVED="$HOME_DIR/.local/share/$APP_ID/Collection/Ambre"
program="$(tree_state "$BUILD/bin/DATA")"

drive "$EXE" "$WORK/first.report" "tab=4;title=Ambre;tab=5;click=CmdSaveCollection;language=English;close" \
    "$HOME_DIR" "$WORK" || fail "the editor ended with status $?"
expect_line "$WORK/first.report" "message=Enregistrement du skin terminé !"
grep -q "^Title=Ambre"$'\r'"$" "$SAVED/skin.ini" || fail "the skin is not in the user's collection"
[ "$(tree_state "$BUILD/bin/DATA")" = "$program" ] || fail "saving wrote into the build tree's DATA"
saved="$(tree_state "$SAVED")"

# The next build lays out the samples again, and the user's skin of the same name stays.
cmake --build "$BUILD" --target layout_data >/dev/null
[ "$(tree_state "$SAVED")" = "$saved" ] || fail "the build changed the user's skin"
cmp -s "$BUILD/bin/DATA/Collection/Ambre/skin.ini" "$(dirname "$0")/../../data/Collection/Ambre/skin.ini" ||
    fail "the sample is not the shipped one"

drive "$EXE" "$WORK/second.report" "report;caption=CmdNouveauSkin;close" "$HOME_DIR" "$WORK" ||
    fail "the editor ended with status $?"
expect_line "$WORK/second.report" "skins=Ambre|Minuit"
expect_line "$WORK/second.report" "caption:CmdNouveauSkin=New"
[ "$(tree_state "$SAVED")" = "$saved" ] || fail "the restart changed the user's skin"

echo "build tree test passed"
