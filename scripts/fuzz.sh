#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds.
#   scripts/fuzz.sh [seconds] [target...]      targets: project_file state_file settings
# Each target starts from its seed corpus in fuzz/corpus/<target> and keeps
# what it finds in build-fuzz/corpus/<target>, so later runs go on from there.
# A crash stops the script; its input is build-fuzz/artifacts/<target>-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(project_file state_file settings)

build_dir=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
  -DSOLVA_BUILD_FUZZ=ON -DSOLVA_SANITIZE=ON -DSOLVA_BUILD_TESTS=OFF -DSOLVA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build_dir/artifacts"
for target in "${targets[@]}"; do
  corpus="$build_dir/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for $seconds s"
  # -close_fd_mask=1: the project reader's console lines are not wanted here.
  "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$target-" \
    "$corpus" "fuzz/corpus/$target"
done
