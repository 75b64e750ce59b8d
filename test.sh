#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
# With PELVARN_SANITIZE=1 the build and the tests run under AddressSanitizer and UBSan; with
# PELVARN_FUZZ=1 the fuzzing harnesses of the readers are built with clang and run briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
if [ "${PELVARN_FUZZ:-0}" = 1 ]; then
  # The fuzzing harnesses of the readers, each for a short run (label "fuzz").
  build=$root/build-fuzz
  "$root/scripts/build.sh" "$build" -DPELVARN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  exec ctest --test-dir "$build" -L fuzz --output-on-failure -j"$(nproc)"
elif [ "${PELVARN_SANITIZE:-0}" = 1 ]; then
  build=$root/build-sanitize
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DPELVARN_SANITIZE=ON
  # LeakSanitizer on, with the suppressions of tests/lsan.supp (libraries that keep allocations for
  # the life of the process).
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  build=$root/build
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
