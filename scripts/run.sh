#!/usr/bin/env bash
# Installs what is missing, builds Zentavo and starts it (the drive root is laid out on first start).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${ZENTAVO_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Until the invoicing program exists, the window layer's demo dialog stands in.
program=Zentavo
cmake --build "$build" --target help | grep -q "\.\.\. $program\$" || program=PlatformDemo
cmake --build "$build" -j "$(nproc)" --target "$program"
exec "$(find "$build" -name "$program" -type f -perm -u+x | head -n 1)" "$@"
