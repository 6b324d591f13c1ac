#!/usr/bin/env bash
# Installs what is missing, builds the installation (the programs, the skeleton, the desktop icons:
# what `cmake --install` then installs) and starts Zentavo. The program lays the installation out
# under the drive root itself: on its first start, and again after an upgrade.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ZENTAVO_BUILD_DIR:-$here/build}"
# A new build folder is built with Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target installation
exec "$build/bin/Zentavo" "$@"
