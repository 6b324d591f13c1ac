#!/usr/bin/env bash
# Builds the benchmark programs optimised, in a build folder of their own, and runs each headless;
# each prints its figures against the baseline it measured in the same run. Names given as
# arguments (paint, rowset, search, pdf_copies, archive, dialogs, start, memory) run only those.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh" --tests
build="${ZENTAVO_BENCH_BUILD_DIR:-$here/build-bench}"
# A new build folder is built with Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
benchmarks=("$@")
if [ ${#benchmarks[@]} -eq 0 ]; then
  benchmarks=(paint rowset search pdf_copies archive dialogs start memory)
fi
targets=()
for name in "${benchmarks[@]}"; do
  targets+=("bench_$name")
done
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZENTAVO_BENCHMARKS=ON "${launcher[@]}"
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
status=0
for target in "${targets[@]}"; do
  QT_QPA_PLATFORM=offscreen "$build/bin/$target" || status=1
done
exit $status
