#!/usr/bin/env bash
# Uninstalls one installation of the suite for the user who runs it: first its Rozora cleans up under
# that user's drive root (it deletes the archived invoices and the update marker; settings, lists,
# notes, customers and backups stay), then every file that the installation's record names and every
# folder it made, when empty, are removed. Each install writes that record into its prefix
# (<prefix>/share/zentavo/install_manifest.txt); a record that names anything outside it is refused.
#   bash scripts/uninstall.sh [<prefix> | <build folder> | <its install_manifest.txt>]
# A build folder stands for the prefix it was last installed into. Default: the build folder
# (ZENTAVO_BUILD_DIR, else build/ beside scripts/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
given="${1:-${ZENTAVO_BUILD_DIR:-$here/build}}"
record_name="share/zentavo/install_manifest.txt"

refuse() {
  echo "$1" >&2
  echo "Es wurde nichts entfernt." >&2
  exit 1
}

if [ -f "$given/$record_name" ]; then
  prefix="$given"
else
  # A build folder, or a manifest in it: the manifest CMake wrote at the build's last install names
  # the record of that prefix.
  manifest="$given"
  if [ -d "$given" ]; then
    manifest="$(ls -t "$given"/install_manifest*.txt 2>/dev/null | head -n 1 || true)"
  fi
  recorded=""
  if [ -f "$manifest" ]; then
    recorded="$(grep -m 1 -x ".*/$record_name" "$manifest" || true)"
  fi
  if [ -z "$recorded" ]; then
    echo "Keine Installation gefunden: $given" >&2
    echo "Aufruf: bash scripts/uninstall.sh [<Installationsordner (Präfix)> | <Build-Ordner>]" >&2
    exit 1
  fi
  prefix="${recorded%/"$record_name"}"
  [ -f "$prefix/$record_name" ] || refuse "Die Installation in $prefix ist schon entfernt."
fi
record="$prefix/$record_name"
real_prefix="$(realpath -e -- "$prefix")"

# The record must be this prefix's: its header names the prefix it lies in, and each path lies inside
# it, without "." or ".." steps and without a link that leads out of it.
mapfile -t lines < "$record"
header="${lines[0]:-}"
recorded_prefix="${header#"# Zentavo install record of "}"
if [ "$recorded_prefix" = "$header" ] || [ "$(realpath -m -- "$recorded_prefix")" != "$real_prefix" ]; then
  refuse "Die Liste $record gehört nicht zur Installation in $prefix."
fi
kinds=()
paths=()
outside() {
  refuse "Die Liste $record nennt $1 außerhalb von $prefix."
}
for line in "${lines[@]:1}"; do
  case "$line" in
    "file "* | "folder "*) kinds+=("${line%% *}"); path="${line#* }" ;;
    *) refuse "Die Liste $record enthält eine unbekannte Zeile: $line" ;;
  esac
  case "$path" in
    "$recorded_prefix" | "$recorded_prefix"/*) ;;
    *) outside "$path" ;;
  esac
  case "$path/" in
    */./* | */../* | *//*) outside "$path" ;;
  esac
  paths+=("$path")
done
# The folder each path lies in, with its links resolved, in one call.
parents=()
for path in "${paths[@]}"; do
  parents+=("${path%/*}/")
done
mapfile -t real_folders < <(printf '%s\0' "${parents[@]}" | xargs -0 -r realpath -m --)
[ "${#real_folders[@]}" -eq "${#paths[@]}" ] || refuse "Die Liste $record lässt sich nicht prüfen."
files=()
folders=()
for i in "${!paths[@]}"; do
  case "${real_folders[$i]}/" in
    "$real_prefix"/*) ;;
    *) [ "${paths[$i]}" = "$recorded_prefix" ] || outside "${paths[$i]}" ;;
  esac
  if [ "${kinds[$i]}" = file ]; then
    files+=("${paths[$i]}")
  else
    folders+=("${paths[$i]}")
  fi
done

rozora="$recorded_prefix/bin/Rozora"
if ! printf '%s\n' "${files[@]}" | grep -qxF -- "$rozora" || [ ! -x "$rozora" ]; then
  refuse "Rozora ist nicht unter den installierten Dateien: $record"
fi
# Rozora never shows its window, so it needs no display.
QT_QPA_PLATFORM=offscreen "$rozora"
echo "Das Rechnungsarchiv wurde gelöscht; Einstellungen, Listen und Kunden bleiben erhalten."

failed=0
rm -f -- "${files[@]}" || failed=1
# The record lists the folders the installation made innermost first; those that hold something else stay.
made=()
for folder in "${folders[@]}"; do
  if [ -d "$folder" ] && [ ! -L "$folder" ]; then
    made+=("$folder")
  fi
done
if [ "${#made[@]}" -gt 0 ]; then
  rmdir --ignore-fail-on-non-empty -- "${made[@]}" || failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "Die Installation in $prefix wurde nicht vollständig entfernt." >&2
  exit 1
fi
echo "Die Installation in $prefix wurde entfernt."
