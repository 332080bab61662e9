#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer and again optimised (where the
# optimiser's own warnings show), a warning stopping either build, runs every
# test, then runs each fuzz target for 60 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
scripts/build.sh build-test -DSOLVA_SANITIZE=ON -DSOLVA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# A test that needs an X server fails here when none can start, never skips.
export SOLVA_TEST_REQUIRE_X_SERVER=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
scripts/fuzz.sh 60
