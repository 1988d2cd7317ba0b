#!/usr/bin/env bash
# cmake --install gives a working editor: the programs, the program data, a desktop entry and
# AppStream metadata that pass their validators, the icon at every size drawn, the manual pages
# and the package's copyright and changelog; the installed editor still finds its data once the
# whole tree is moved, and without any data it says where it looked and ends with status 1.
# Usage: install_test.sh BUILD_DIR DRIVER_LIBRARY APP_ID SOURCE_DIR MODULE_DIR
#   MODULE_DIR: the jingle module's folder relative to the prefix (lib/<architecture>/trelvane)
set -euo pipefail
BUILD="$(realpath "$1")" DRIVER="$(realpath "$2")" APP_ID="$3" SOURCE="$(realpath "$4")"
MODULE_DIR="$5"
source "$(dirname "$0")/common.sh"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# A user's own install: the prefix ~/.local, where the user's data folder lies too.
HOME_DIR="$WORK/home"
PREFIX="$HOME_DIR/.local"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

# The programs and the program data.
[ -x "$PREFIX/bin/trelvane" ] || fail "no bin/trelvane"
[ -f "$PREFIX/$MODULE_DIR/libtrelvane_jingles.so" ] || fail "no $MODULE_DIR/libtrelvane_jingles.so"
if [ -x "$BUILD/bin/trelvane-cli" ]; then
    [ -x "$PREFIX/bin/trelvane-cli" ] || fail "trelvane-cli is built but not installed"
fi
DATA="$PREFIX/share/trelvane/DATA"
for f in Defaut/skin.ini Defaut/ico/nds.bmp Collection/Ambre/skin.ini Collection/Minuit/skin.ini \
         Language/English.ini; do
    cmp -s "$DATA/$f" "$SOURCE/data/$f" || fail "DATA/$f is not the shipped file"
done
# Only program data is installed: nothing of a user's, no placeholder files.
for f in Options.ini ScreenShots Collection/.keep; do
    [ ! -e "$DATA/$f" ] || fail "DATA/$f should not be installed"
done

# Desktop integration, named after the application id.
DESKTOP="$PREFIX/share/applications/$APP_ID.desktop"
METAINFO="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"
grep -qx "Icon=$APP_ID" "$DESKTOP" || fail "the desktop entry names another icon"
grep -qx "Exec=trelvane %f" "$DESKTOP" || fail "the desktop entry starts another program"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$METAINFO" ||
    fail "the metadata launches another desktop entry"
for size in 16 24 32 48 64 128 256; do
    icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size: $(file "$icon")"
    cmp -s "$icon" "$SOURCE/ui/resources/AppIcon$size.png" || fail "icon $size is not skingen's"
done

# The manual pages and the package's documentation.
for page in trelvane trelvane-cli; do
    gzip -t "$PREFIX/share/man/man1/$page.1.gz" || fail "no compressed manual page for $page"
done
cmp -s "$PREFIX/share/doc/trelvane/copyright" "$SOURCE/packaging/copyright" ||
    fail "no copyright file"
cmp -s <(gzip -dc "$PREFIX/share/doc/trelvane/changelog.gz") "$SOURCE/packaging/changelog" ||
    fail "changelog.gz is not the changelog"

# Saving to the collection from that install writes into the user's data folder, apart from
# the installed files, and the skin is listed after a restart.
installed="$(tree_state "$PREFIX/share/trelvane")"
drive "$PREFIX/bin/trelvane" "$WORK/local.report" "tab=4;title=Du paquet;tab=5;click=CmdSaveCollection;close" \
    "$HOME_DIR" "$WORK" || fail "the installed editor ended with status $?"
expect_line "$WORK/local.report" "message=Enregistrement du skin terminé !"
[ -f "$PREFIX/share/$APP_ID/Collection/Du paquet/skin.ini" ] ||
    fail "the skin is not in the user's data folder: $(find "$HOME_DIR" -name skin.ini)"
[ "$(tree_state "$PREFIX/share/trelvane")" = "$installed" ] || fail "saving changed the installed data"
drive "$PREFIX/bin/trelvane" "$WORK/local2.report" "report;close" "$HOME_DIR" "$WORK" ||
    fail "the installed editor ended with status $?"
expect_line "$WORK/local2.report" "skins=Ambre|Du paquet|Minuit"

# Moved elsewhere, the installed editor finds its data from its own place.
mkdir -p "$WORK/moved/opt"
mv "$PREFIX" "$WORK/moved/opt/trelvane"
MOVED="$WORK/moved/opt/trelvane"
before="$(tree_state "$MOVED")"
HOME_DIR="$WORK/other-home"
mkdir -p "$HOME_DIR"
status=0
# The jingle player's back end is found beside it too: a jingle played can be paused.
drive "$MOVED/bin/trelvane" "$WORK/moved.report" "report;tab=1;click=CmdTestA02;enabled=WMP1Play;close" \
    "$HOME_DIR" "$WORK" || status=$?
[ "$status" -eq 0 ] || fail "the moved editor ended with status $status"
expect_line "$WORK/moved.report" "exe=$MOVED/bin/trelvane"
expect_line "$WORK/moved.report" "skins=Ambre|Minuit"
expect_line "$WORK/moved.report" "languages=Français|English"
expect_line "$WORK/moved.report" "enabled:WMP1Play=true"
[ "$(tree_state "$MOVED")" = "$before" ] || fail "running the editor changed its installed files"

# Without any program data: a message that names the folders looked in, and status 1.
mkdir -p "$WORK/bare/bin"
cp "$MOVED/bin/trelvane" "$WORK/bare/bin/"
status=0
drive "$WORK/bare/bin/trelvane" "$WORK/bare.report" "" "$HOME_DIR" "$WORK" || status=$?
[ "$status" -eq 1 ] || fail "without data the editor ended with status $status, not 1"
grep -q "^message=.*$WORK/bare/bin/DATA/.*$WORK/bare/share/trelvane/DATA/" "$WORK/bare.report" ||
    fail "the message does not name the folders looked in: $(cat "$WORK/bare.report")"
grep -q "^step=" "$WORK/bare.report" && fail "a window showed without data"

echo "install test passed"
