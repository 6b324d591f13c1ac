#!/usr/bin/env bash
# Installs what is missing, builds everything from nothing and runs every test headless, then
# fuzzes the bitmap reader for a short time (ZENTAVO_FUZZ_SECONDS, default 20; 0 skips it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh" --tests
build="${ZENTAVO_BUILD_DIR:-$here/build}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Light optimisation and no debug info: the tests need no more, and the build stays quick.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" "${launcher[@]}"
cmake --build "$build" -j "$(nproc)"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

fuzz_seconds="${ZENTAVO_FUZZ_SECONDS:-20}"
if [ "$fuzz_seconds" != 0 ]; then
  fuzz_build="${ZENTAVO_FUZZ_BUILD_DIR:-$build-fuzz}"
  CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DZENTAVO_FUZZERS=ON "${launcher[@]}"
  cmake --build "$fuzz_build" -j "$(nproc)" --target dib_read_fuzzer
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/drive_c" "$scratch/corpus"
  # The installed logo is the seed: a whole bitmap to mutate from.
  cp "$build/share/zentavo/skeleton/Data/Logo.bmp" "$scratch/corpus/"
  ZENTAVO_DRIVE_ROOT="$scratch/drive_c" QT_QPA_PLATFORM=offscreen \
    "$fuzz_build/bin/dib_read_fuzzer" -max_total_time="$fuzz_seconds" -max_len=65536 "$scratch/corpus"
fi
