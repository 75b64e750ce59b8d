#!/usr/bin/env bash
# Builds the fuzzing harnesses (clang, libFuzzer, ASan + UBSan) into build-fuzz/ and runs each
# for the given number of seconds (default 1800), all at once, on the committed seeds and what
# earlier runs found (kept in build-fuzz/fuzz-found/). A crash leaves its input as
# build-fuzz/fuzz-found/<harness>-crash-*: add it to tests/fuzz/corpus/<harness>/ with the fix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-1800}
build=$root/build-fuzz
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DPELVARN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPELVARN_FUZZ_SECONDS="$seconds"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" -L fuzz -j"$(nproc)" --output-on-failure
