#!/usr/bin/env bash
# Uninstalls the suite for the user who runs it: first Rozora cleans up under that user's drive root
# (it deletes the archived invoices and the update marker; settings, lists, notes, customers and
# backups stay), then every file that `cmake --install` recorded is removed.
#   bash scripts/uninstall.sh [<build folder> | <install manifest>]
# Default: the manifest of the build folder (ZENTAVO_BUILD_DIR, else build/ beside scripts/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
given="${1:-${ZENTAVO_BUILD_DIR:-$here/build}}"
manifest="$given"
if [ -d "$given" ]; then
  manifest="$given/install_manifest.txt"
fi
if [ ! -f "$manifest" ]; then
  echo "Keine Liste der installierten Dateien gefunden: $manifest" >&2
  echo "Aufruf: bash scripts/uninstall.sh [<Build-Ordner> | <install_manifest.txt>]" >&2
  exit 1
fi

mapfile -t installed < "$manifest"
rozora=""
for file in "${installed[@]}"; do
  case "$file" in
    */bin/Rozora) rozora="$file" ;;
  esac
done
if [ -z "$rozora" ] || [ ! -x "$rozora" ]; then
  echo "Rozora ist nicht unter den installierten Dateien: $manifest" >&2
  exit 1
fi

# Rozora never shows its window, so it needs no display.
QT_QPA_PLATFORM=offscreen "$rozora"
echo "Das Rechnungsarchiv wurde gelöscht; Einstellungen, Listen und Kunden bleiben erhalten."

declare -A suite_folders=()
for file in "${installed[@]}"; do
  [ -n "$file" ] || continue
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f -- "$file"
  fi
  case "$file" in
    */share/zentavo/*) suite_folders["${file%%/share/zentavo/*}/share/zentavo"]=1 ;;
  esac
done
# The suite's own folder goes with its files; folders it shares with other programs stay.
for folder in "${!suite_folders[@]}"; do
  if [ -d "$folder" ]; then
    find "$folder" -depth -type d -empty -delete
  fi
done
echo "Die installierten Dateien aus $manifest wurden entfernt."
