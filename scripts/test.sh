#!/usr/bin/env bash
# Installs what is missing, builds everything with the address and undefined-behaviour sanitizers
# (in build-test/, or ZENTAVO_BUILD_DIR; a build folder of an earlier run is built on) with warnings
# as errors, checks that each header of the programs and the layer compiles alone (the target
# header_check) and each source of the application folders (source_check), and runs every test
# headless there (each benchmark too, once on small data, so that none breaks unseen), then runs every fuzz target for a short time from its committed seeds
# (ZENTAVO_FUZZ_SECONDS each, default 4; 0 skips them). A crash, a failed property or a sanitizer's
# report fails the run. The fuzz runs start from a fixed seed, so a slower machine walks a part of
# the same inputs; long runs with fresh seeds are by hand. ZENTAVO_SANITIZE=0 builds and tests
# without the sanitizers.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh" --tests
# Not build/, which scripts/run.sh builds the programs in without the sanitizers.
build="${ZENTAVO_BUILD_DIR:-$here/build-test}"
# A new build folder is built with Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Light optimisation and no debug info: the tests need no more, and the build stays quick.
options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${launcher[@]}")
sanitizers=""
if [ "${ZENTAVO_SANITIZE:-1}" != 0 ]; then
  sanitizers="-fsanitize=address,undefined"
fi
# The flags are always given, so that a build folder follows ZENTAVO_SANITIZE from run to run.
cmake -S "$here" -B "$build" "${options[@]}" -DZENTAVO_BENCHMARKS=ON -DCMAKE_CXX_FLAGS="$sanitizers${sanitizers:+ -fno-omit-frame-pointer}" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"
cmake --build "$build" -j "$(nproc)" --target all header_check source_check
# Every save is flushed to disk. Tests and fuzzers make thousands of saves: in memory that costs
# nothing, and tests running side by side do not wait on each other's flushes.
scratch="$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$scratch"' EXIT
# Others may pass through (not list): a test runs the uninstall script as another user.
chmod 711 "$scratch"
mkdir "$scratch/tests"
(cd "$build" && TMPDIR="$scratch/tests" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$here/tests/lsan-suppressions.txt" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$(nproc)")

fuzz_seconds="${ZENTAVO_FUZZ_SECONDS:-4}"
if [ "$fuzz_seconds" != 0 ]; then
  fuzz_build="${ZENTAVO_FUZZ_BUILD_DIR:-$build-fuzz}"
  CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz_build" "${options[@]}" -DZENTAVO_FUZZERS=ON
  cmake --build "$fuzz_build" -j "$(nproc)" --target fuzzers
  for seeds in "$here"/tests/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    # The seeds are mutated in a copy; what a run finds stays out of the tree.
    mkdir -p "$scratch/$target/drive_c" "$scratch/$target/corpus"
    cp "$seeds"* "$scratch/$target/corpus/"
    (cd "$scratch/$target" && ZENTAVO_DRIVE_ROOT="$scratch/$target/drive_c" \
      "$fuzz_build/bin/${target}_fuzzer" -seed=1 -max_total_time="$fuzz_seconds" -max_len=65536 corpus 2>fuzz.log) || {
      cat "$scratch/$target/fuzz.log" >&2
      echo "Fuzz target $target failed; its input is in $scratch/$target" >&2
      trap - EXIT
      exit 1
    }
  done
fi
