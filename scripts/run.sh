#!/usr/bin/env bash
# Installs what is missing, builds Zentavo and starts it. Each start lays the installed skeleton out
# under the drive root: the first one creates it, later ones renew the program's own files only.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ZENTAVO_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target Zentavo Orvada skeleton
drive_root="${ZENTAVO_DRIVE_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/zentavo/drive_c}"
bash "$here/install/layout.sh" "$build/install/skeleton" "$drive_root"
exec "$build/bin/Zentavo" "$@"
