#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each in turn for a
# bounded time (default 60 seconds each), starting from its seeds in fuzz/corpus/<target>/.
# Usage: scripts/fuzz.sh [seconds] [target ...]   (no target: all six)
# What a run finds is kept in build-fuzz/findings/<target>/ (the input that broke a rule or
# crashed, to replay with build-fuzz/fuzz/<target> FILE); the inputs it grew in
# build-fuzz/corpus/<target>/, which the next run starts from too. Exit status 1 when any
# target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_skinini fuzz_textfiles fuzz_colours fuzz_bitmap fuzz_skincheck
    fuzz_archive)

# clang and its libFuzzer and sanitizer run-times; llvm for llvm-symbolizer (readable traces).
scripts/setup.sh --packages-only clang libclang-rt-14-dev llvm

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTRELVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# The largest input each target is given: a skin folder in records needs room for a few
# bitmaps; a bitmap a few rows of pixels; an archive a few files past its small limits.
max_len() {
    case $1 in
        fuzz_skincheck | fuzz_archive) echo 65536 ;;
        fuzz_bitmap) echo 16384 ;;
        *) echo 4096 ;;
    esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
summary=()
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
    log="build-fuzz/findings/$t.log"
    echo "== $t: $seconds s"
    # One job at a time: the new inputs go into build-fuzz/corpus/<target>, never into the seeds.
    status=0
    "build-fuzz/fuzz/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t/" \
        "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if ((status)); then
        failed+=("$t")
        summary+=("$t: FOUND SOMETHING after ${runs:-?} runs (see $log and build-fuzz/findings/$t/)")
        grep -E "rule broken|ERROR: |runtime error|SUMMARY" "$log" | head -5 || true
    else
        summary+=("$t: ${runs:-?} runs, nothing found")
    fi
done

echo
printf '%s\n' "${summary[@]}"
((${#failed[@]} == 0))
