#!/usr/bin/env bash
# Builds the whole project (core, windows, programs, tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test under them; the first error
# stops its test with a stack trace, and a leak fails it.
# Usage: scripts/test-sanitized.sh [ctest argument ...]   (e.g. -R SkinIni)
#
# The install tests (install.*) are left out: they run the installed editor in an emptied
# environment (env -i) with the test driver preloaded, so the sanitizers' options never reach
# it and the preloaded driver stands before the sanitizer's run-time, which AddressSanitizer
# refuses; what they check (installed paths, the package) does not depend on the build flags.
set -euo pipefail
cd "$(dirname "$0")/.."

# gcc's AddressSanitizer and UndefinedBehaviorSanitizer run-times (g++ brings them; named so
# that a slimmed machine gets them too).
scripts/setup.sh --packages-only libasan8 libubsan1

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"

export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
# intercept_tls_get_addr=0: LeakSanitizer (gcc 12) otherwise keeps a bogus range for the
# thread-local storage of a library loaded at run time by the drag-and-drop tests and crashes
# scanning it at exit ("Tracer caught signal 11"). Without it, that storage is not scanned for
# pointers: a leak can only be reported wrongly, never hidden.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
ctest --output-on-failure -j"$(nproc)" -E '^install\.' "$@"
