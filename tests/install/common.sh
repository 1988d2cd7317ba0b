# Shared by the install and package tests: run an installed editor under the test driver, and
# look at what it reported and left behind.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every entry under a folder with its kind, mode, size, time and, for files, content hash.
tree_state() {
    (cd "$1" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort &&
        find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}

# drive EXE REPORT STEPS HOME WORKDIR: runs EXE offscreen with the driver (DRIVER) loaded, in
# WORKDIR, with a clean environment of its own: HOME, no XDG_DATA_HOME or other variable of the
# caller's. With READONLY_ROOT set (as root), that folder is mounted read-only in a mount
# namespace of the run's own first, and the run is stopped if a file can still be made in
# WORKDIR. Returns the editor's exit status.
drive() {
    local exe="$1" report="$2" steps="$3" home="$4" workdir="$5"
    local runtime
    runtime="$(mktemp -d)"
    chmod 700 "$runtime"
    local -a run=(env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
        XDG_RUNTIME_DIR="$runtime" LD_PRELOAD="$DRIVER" TRELVANE_DRIVE_REPORT="$report"
        TRELVANE_DRIVE="$steps" timeout 150 "$exe")
    local status=0
    if [ -n "${READONLY_ROOT:-}" ]; then
        unshare --mount --propagation private -- bash -c '
            root="$1" workdir="$2"; shift 2
            mount --bind "$root" "$root" && mount -o remount,bind,ro "$root" || exit 97
            # Proof that the folder cannot be written, root or not.
            if touch "$workdir/.probe" 2>/dev/null; then rm -f "$workdir/.probe"; exit 98; fi
            cd "$workdir" && exec "$@"' _ "$READONLY_ROOT" "$workdir" "${run[@]}" || status=$?
        [ "$status" -ne 97 ] || fail "could not mount $READONLY_ROOT read-only"
        [ "$status" -ne 98 ] || fail "$workdir is still writable"
    else
        (cd "$workdir" && exec "${run[@]}") || status=$?
    fi
    rm -rf "$runtime"
    return "$status"
}

# expect_line REPORT LINE: the report holds exactly that line.
expect_line() {
    grep -qxF -- "$2" "$1" || fail "expected '$2' in the report:
$(cat "$1")"
}

# refuse_line REPORT PATTERN: no line of the report matches.
refuse_line() {
    if grep -q -- "$2" "$1"; then fail "unexpected '$2' in the report:
$(cat "$1")"; fi
}
