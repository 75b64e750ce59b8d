#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
# With PELVARN_SANITIZE=1 the build and the tests run under AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
if [ "${PELVARN_SANITIZE:-0}" = 1 ]; then
  build=$root/build-sanitize
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DPELVARN_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  build=$root/build
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
