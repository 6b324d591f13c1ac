#!/usr/bin/env bash
# Installs what is missing, builds Zentavo and starts it. The program lays the installation out under
# the drive root itself: on its first start, and again after an upgrade.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ZENTAVO_BUILD_DIR:-$here/build}"
# A new build folder is built with Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target Zentavo Orvada skeleton
exec "$build/bin/Zentavo" "$@"
