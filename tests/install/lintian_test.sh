#!/usr/bin/env bash
# The Debian package passes lintian as cleanly as the distribution's own: not one error or
# warning, and none of lintian's hardening notes. Beside what lintian looks at: the changelog's
# latest entry is the package's version, the programs are built with the stack protector, and
# the manual page of trelvane-cli shows every command its --help lists, as --help writes it.
# First, a copy of the package without its copyright file and manual pages proves that lintian
# runs here and that its findings are seen.
# Usage: lintian_test.sh BUILD_DIR
set -euo pipefail
BUILD="$(realpath "$1")"
source "$(dirname "$0")/common.sh"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/package" >/dev/null
DEBS=("$WORK"/package/*.deb)
[ "${#DEBS[@]}" -eq 1 ] && [ -f "${DEBS[0]}" ] || fail "cpack made no single .deb: ${DEBS[*]}"
DEB="${DEBS[0]}"
PACKAGE="$(dpkg-deb -f "$DEB" Package)"
VERSION="$(dpkg-deb -f "$DEB" Version)"

# run_lintian OUTPUT DEB [option ...]: lintian's findings on DEB, info included, into OUTPUT.
# Lintian itself failing (not its findings) fails the test.
run_lintian() {
    local output="$1" deb="$2"
    shift 2
    local status=0
    lintian --display-info --fail-on none "$@" "$deb" >"$output" 2>"$output.err" || status=$?
    [ "$status" -eq 0 ] || fail "lintian ended with status $status: $(cat "$output.err" "$output")"
}

# The control: the package taken apart, its copyright file and manual pages removed, put back
# together. Lintian must report both.
BROKEN="$WORK/broken"
dpkg-deb -R "$DEB" "$BROKEN"
rm -f "$BROKEN/usr/share/doc/$PACKAGE/copyright"
rm -rf "$BROKEN/usr/share/man"
sed -i -e "\\#  usr/share/doc/$PACKAGE/copyright\$#d" -e '\#  usr/share/man/#d' \
    "$BROKEN/DEBIAN/md5sums"
dpkg-deb --root-owner-group -b "$BROKEN" "$WORK/broken.deb" >/dev/null
run_lintian "$WORK/broken.lintian" "$WORK/broken.deb" --tags no-copyright-file,no-manual-page
grep -qx "E: $PACKAGE: no-copyright-file" "$WORK/broken.lintian" ||
    fail "lintian did not see a missing copyright file: $(cat "$WORK/broken.lintian")"
grep -qx "W: $PACKAGE: no-manual-page \[usr/bin/trelvane\]" "$WORK/broken.lintian" ||
    fail "lintian did not see a missing manual page: $(cat "$WORK/broken.lintian")"

# The package itself.
run_lintian "$WORK/lintian" "$DEB"
echo "lintian $(basename "$DEB"):"
cat "$WORK/lintian"
if grep -E "^(E|W): |^I: [^ ]+ hardening-" "$WORK/lintian" >"$WORK/objections"; then
    fail "lintian objects to the package:
$(cat "$WORK/objections")"
fi

ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"

# The changelog speaks of the version packaged.
CHANGELOG="$ROOT/usr/share/doc/$PACKAGE/changelog.gz"
latest="$(gzip -dc "$CHANGELOG" | dpkg-parsechangelog -l - -S Version)"
[ "$latest" = "$VERSION" ] || fail "the changelog's latest entry is $latest, the package $VERSION"

# Every program is built with the stack protector: it calls the C library's stack check.
for program in "$ROOT"/usr/bin/*; do
    # All of readelf's output is read: grep -q stopping early would fail the pipe.
    readelf --dyn-syms --wide "$program" | grep " __stack_chk_fail@" >/dev/null ||
        fail "$(basename "$program") is built without the stack protector"
done

# The manual page of trelvane-cli, rendered, holds each command of --help with its arguments.
CLI="$ROOT/usr/bin/trelvane-cli"
PAGE="$(LC_ALL=C MANWIDTH=1000 man --no-hyphenation --no-justification -l \
    "$ROOT/usr/share/man/man1/trelvane-cli.1.gz" | col -b)"
"$CLI" --help >"$WORK/help"
# The lines under "Commands:": two spaces, the command and its arguments, two or more spaces,
# the summary.
sed -n '/^Commands:$/,/^$/p' "$WORK/help" | sed -n 's/^  \(.*[^ ]\)  \+[^ ].*$/\1/p' \
    >"$WORK/commands"
[ "$(wc -l <"$WORK/commands")" -ge 3 ] || fail "no commands found in --help: $(cat "$WORK/help")"
while read -r command; do
    grep -qF -- "trelvane-cli $command" <<<"$PAGE" ||
        fail "the manual page lacks \"trelvane-cli $command\" (from --help)"
done <"$WORK/commands"

echo "lintian test passed: $(basename "$DEB")"
