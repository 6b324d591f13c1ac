#!/usr/bin/env bash
# Uninstalls one installation of the suite for the user who runs it. Each install writes a record
# into its prefix (<prefix>/share/zentavo/install_manifest.txt) of the files it put there and the
# folders it made; a record that names anything but the installation's own files is refused. Nothing
# is removed while Zentavo or Orvada runs for this user, nor unless every recorded file can go. Then
# the files go, every folder the installation made once it is empty, and last, when no other
# installation of the suite is still used by this user (the programs note theirs at each start in
# Installationen.dat under the drive root), the installation's Rozora cleans up under the drive root:
# it deletes the archived invoices and the update marker; settings, lists, notes, customers and
# backups stay.
#   bash scripts/uninstall.sh [<prefix> | <build folder> | <its install_manifest.txt>]
# A build folder stands for the prefix it was last installed into. Default: the build folder
# (ZENTAVO_BUILD_DIR, else build/ beside scripts/).
set -euo pipefail
shopt -s extglob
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

# The record must be this prefix's: its header names the prefix it lies in, and it names only the
# installation's own files and folders, each by its place in the prefix, without "." or ".." steps
# and without a link on the way. With a prefix such as ~/.local the drive root lies inside it too,
# so lying inside is not enough.
mapfile -t lines < "$record"
header="${lines[0]:-}"
recorded_prefix="${header#"# Zentavo install record of "}"
if [ "$recorded_prefix" = "$header" ] || [ "$(realpath -m -- "$recorded_prefix")" != "$real_prefix" ]; then
  refuse "Die Liste $record gehört nicht zur Installation in $prefix."
fi
own_file() {
  case "$1" in
    bin/@(Zentavo|Orvada|Rozora) | share/applications/@(zentavo|orvada).desktop | \
    share/icons/hicolor/+([0-9])x+([0-9])/apps/@(zentavo|orvada).png | \
    share/zentavo/skeleton/* | "$record_name") ;;
    *) return 1 ;;
  esac
}
own_folder() {
  case "$1" in
    "" | bin | share | share/applications | share/icons | share/icons/hicolor | \
    share/icons/hicolor/+([0-9])x+([0-9]) | share/icons/hicolor/+([0-9])x+([0-9])/apps | \
    share/zentavo | share/zentavo/skeleton | share/zentavo/skeleton/*) ;;
    *) return 1 ;;
  esac
}
kinds=()
paths=()
for line in "${lines[@]:1}"; do
  case "$line" in
    "file "* | "folder "*) kind="${line%% *}"; path="${line#* }" ;;
    *) refuse "Die Liste $record enthält eine unbekannte Zeile: $line" ;;
  esac
  case "$path" in
    "$recorded_prefix") inside="" ;;
    "$recorded_prefix"/*) inside="${path#"$recorded_prefix"/}" ;;
    *) refuse "Die Liste $record nennt $path außerhalb von $prefix." ;;
  esac
  if [ -n "$inside" ]; then
    case "/$inside/" in
      */./* | */../* | *//*) refuse "Die Liste $record nennt $path außerhalb von $prefix." ;;
    esac
  fi
  if [ "$kind" = file ]; then
    own_file "$inside" || refuse "Die Liste $record nennt eine Datei, die nicht zur Installation gehört: $path"
  else
    own_folder "$inside" || refuse "Die Liste $record nennt einen Ordner, der nicht zur Installation gehört: $path"
  fi
  kinds+=("$kind")
  paths+=("$path")
done
# The folder each path lies in, with its links resolved, in one call: it must be the folder the
# record names, inside the prefix.
parents=()
for path in "${paths[@]}"; do
  parents+=("${path%/*}/")
done
mapfile -t real_folders < <(printf '%s\0' "${parents[@]}" | xargs -0 -r realpath -m --)
[ "${#real_folders[@]}" -eq "${#paths[@]}" ] || refuse "Die Liste $record lässt sich nicht prüfen."
files=()
folders=()
for i in "${!paths[@]}"; do
  parent="${paths[$i]%/*}"
  if [ "${paths[$i]}" != "$recorded_prefix" ] && [ "${real_folders[$i]}" != "$real_prefix${parent#"$recorded_prefix"}" ]; then
    refuse "Die Liste $record nennt ${paths[$i]} außerhalb von $prefix."
  fi
  if [ "${kinds[$i]}" = file ]; then
    files+=("${paths[$i]}")
  else
    folders+=("${paths[$i]}")
  fi
done
rozora="$recorded_prefix/bin/Rozora"
# A loop, not a pipe into grep -q: that may end before the list is written, failing the pipe.
listed=""
for file in "${files[@]}"; do
  [ "$file" != "$rozora" ] || listed=yes
done
[ -n "$listed" ] || refuse "Rozora ist nicht unter den installierten Dateien: $record"

# Nothing goes while a program of the suite runs for this user: each holds its single-instance
# mutex, a file locked under the runtime folder where the programs meet, as long as it runs. The
# folder is chosen by the programs' own rule: only a real folder of this user with mode 0700 is
# theirs; one that is not may be another account's, holding a lock of its own, and they pass it over.
private_folder() {
  [ -d "$1" ] && [ ! -L "$1" ] && [ "$(stat -c '%u %a' -- "$1")" = "$(id -u) 700" ]
}
runtime="${ZENTAVO_RUNTIME_DIR:-}"
if [ -z "$runtime" ]; then
  xdg="${XDG_RUNTIME_DIR:-}"
  if [ -n "$xdg" ] && [ -d "$xdg" ] && [ -O "$xdg" ] && [ -w "$xdg" ] && [ -x "$xdg" ] \
     && { private_folder "$xdg/zentavo" || { [ ! -e "$xdg/zentavo" ] && [ ! -L "$xdg/zentavo" ]; }; }; then
    runtime="$xdg/zentavo"
  else
    runtime="/tmp/zentavo-$(id -ru)"
  fi
fi
if private_folder "$runtime" && private_folder "$runtime/mutex"; then
  for program in Zentavo:KeinDoppelstart Orvada:KeinDoppelstartDatenbank; do
    lock="$runtime/mutex/${program#*:}.lock"
    if [ -f "$lock" ] && [ ! -L "$lock" ]; then
      held=0
      flock -n -E 75 "$lock" true || held=$?
      [ "$held" -ne 75 ] || refuse "${program%%:*} läuft noch. Beenden Sie ${program%%:*}, bevor Sie die Installation entfernen."
    fi
  done
fi

# Every file and folder that is to go must be removable before the first goes: its folder writable
# by this user (a sticky folder lets only the owner remove an entry) and the entry not immutable.
removable() {
  local folder="${1%/*}"
  [ -w "$folder" ] && [ -x "$folder" ] || return 1
  if [ -k "$folder" ] && [ "$(id -u)" -ne 0 ] && [ ! -O "$1" ] && [ ! -O "$folder" ]; then
    return 1
  fi
  [ -w "$1" ] || [[ ! "$(lsattr -d -- "$1" 2>/dev/null)" =~ ^[^\ ]*[ia] ]]
}
for path in "${files[@]}" "${folders[@]}"; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    removable "$path" || refuse "Keine Berechtigung, $path zu entfernen."
  fi
done

# The other installations this user's data is still used from: those the programs noted that are
# still installed (their record is there, with a program beside it).
drive_root="${ZENTAVO_DRIVE_ROOT:-}"
if [ -z "$drive_root" ]; then
  data_home="${XDG_DATA_HOME:-}"
  [ "${data_home:0:1}" = / ] || data_home="${HOME:+$HOME/.local/share}"
  drive_root="${data_home:-/tmp}/zentavo/drive_c"
fi
used_list="$drive_root/Users/Public/QUENTARO/Zentavo/Installationen.dat"
archive="$drive_root/Users/Public/QUENTARO/Zentavo/Data/RechnungenVerwalten"

# As root, nothing is done in a folder of another account (sudo -E keeps a user's HOME): its owner
# could put a link in the place of any file there. Each folder on the way to the prefix and to the
# archive, as named and with its links resolved, must be root's.
foreign_folder() {
  local path part at
  for path in "$1" "$(realpath -m -- "$1")"; do
    at=""
    IFS=/ read -r -a parts <<< "${path#/}"
    for part in "${parts[@]}"; do
      [ -n "$part" ] || continue
      at="$at/$part"
      [ -e "$at" ] || [ -L "$at" ] || break
      if [ "$(stat -c %u -- "$at")" != 0 ]; then
        printf '%s' "$at"
        return 0
      fi
    done
  done
  return 1
}
if [ "$(id -u)" -eq 0 ]; then
  for place in "$prefix" "$archive"; do
    [ "${place:0:1}" = / ] || place="$PWD/$place"
    if foreign=$(foreign_folder "$place"); then
      refuse "Als root ändert dieses Skript nichts in einem Ordner eines anderen Kontos: $foreign gehört $(stat -c %U -- "$foreign"). Entfernen Sie die Installation als dieses Konto, oder als root ohne dessen Umgebung (sudo ohne -E)."
    fi
  done
fi

# Nor while one runs on this data folder for any account: each holds a lock file in it as long as it
# runs. Opened for reading only and never through a link, so nothing is made or changed there.
for program in Zentavo:KeinDoppelstart Orvada:KeinDoppelstartDatenbank; do
  lock="$drive_root/Users/Public/QUENTARO/Zentavo/Data/.~${program#*:}.lock.zsave"
  if [ -f "$lock" ] && [ ! -L "$lock" ]; then
    held=0
    why="$(export LC_ALL=C; { flock -n -E 75 9; } 2>&1 9< "$lock")" || held=$?
    [ "$held" -ne 75 ] || refuse "${program%%:*} läuft noch auf dem Datenordner, vielleicht für ein anderes Benutzerkonto. Beenden Sie es, bevor Sie die Installation entfernen."
    if [ "$held" -ne 0 ]; then
      # The system's reason, last in the message of the open or of flock (a file system without locks).
      reason="${why%%$'\n'*}"
      reason="${reason##*: }"
      case "$reason" in
        "No locks available") reason="keine Sperren verfügbar (ENOLCK)" ;;
        "Operation not supported") reason="Sperren werden nicht unterstützt (EOPNOTSUPP)" ;;
        "Permission denied") reason="Zugriff verweigert (EACCES)" ;;
      esac
      refuse "Ob ${program%%:*} auf dem Datenordner läuft, lässt sich nicht feststellen: $lock ist nicht lesbar: $reason."
    fi
  fi
done
still_used=()
others=()
unreadable=()
inexact=()
# Whether a path can be told missing: the nearest folder above it that is there may be searched.
known_missing() {
  local folder="${1%/*}"
  while [ -n "$folder" ] && [ ! -e "$folder" ]; do
    folder="${folder%/*}"
  done
  [ -x "${folder:-/}" ]
}
if [ -f "$used_list" ]; then
  mapfile -t noted < "$used_list"
  for line in "${noted[@]}"; do
    line="${line%$'\r'}"
    # The programs name the record as a Windows path in their code page where it holds the path
    # exactly, else as a file URL of its bytes (only "/", letters, digits, "-._~" and "%XX" there).
    case "$line" in
      file:///*)
        url="${line#file://}"
        [[ "$url" =~ ^(/|[A-Za-z0-9._~-]|%[0-9A-Fa-f][0-9A-Fa-f])+$ ]] && [[ "$url" != *%00* ]] || continue
        printf -v native '%b' "${url//%/\\x}"
        ;;
      [Zz]:\\* | [Cc]:\\*)
        native="$(printf '%s' "$line" | iconv -c -f CP1252 -t UTF-8)"
        case "$native" in
          [Zz]*) native="${native:2}" ;;
          *) native="$drive_root${native:2}" ;;
        esac
        native="${native//\\//}"
        ;;
      *) continue ;;
    esac
    other="${native%/"$record_name"}"
    if [ "$other" = "$native" ] || [ "$(realpath -m -- "$other")" = "$real_prefix" ]; then
      continue
    fi
    # An earlier build wrote a "?" for each letter the code page lacks: which folder it named is not
    # known, so it may be in use.
    if [[ "$line" != file://* && "$line" == *\?* ]]; then
      still_used+=("$line")
      inexact+=("$native")
      continue
    fi
    # A record this user may not read (in another account's home, say) may well be in use: it keeps the archive.
    if { [ -e "$native" ] && ! head -c 0 -- "$native" 2>/dev/null; } || { [ ! -e "$native" ] && ! known_missing "$native"; }; then
      still_used+=("$line")
      unreadable+=("$native")
    elif [ -f "$native" ] && [ "$(head -n 1 -- "$native")" = "# Zentavo install record of $other" ] \
       && { [ -x "$other/bin/Zentavo" ] || [ -x "$other/bin/Orvada" ]; }; then
      still_used+=("$line")
      others+=("$other")
    fi
  done
fi

# The installation goes; Rozora and the record last, so that a removal that fails can be tried again.
failed=0
rest=()
for file in "${files[@]}"; do
  [ "$file" = "$rozora" ] || [ "$file" = "$record" ] || rest+=("$file")
done
rm -f -- "${rest[@]}" || failed=1
if [ "$failed" -ne 0 ]; then
  echo "Die Installation in $prefix wurde nicht vollständig entfernt." >&2
  exit 1
fi
archive_left=0
if [ "${#others[@]}" -eq 1 ]; then
  echo "Das Rechnungsarchiv bleibt erhalten: die Installation in ${others[0]} verwendet es noch."
elif [ "${#others[@]}" -gt 1 ]; then
  printf -v named '%s, ' "${others[@]}"
  echo "Das Rechnungsarchiv bleibt erhalten: die Installationen in ${named%, } verwenden es noch."
elif [ "${#unreadable[@]}" -gt 0 ] || [ "${#inexact[@]}" -gt 0 ]; then
  if [ "${#unreadable[@]}" -gt 0 ]; then
    printf -v named '%s, ' "${unreadable[@]}"
    echo "Das Rechnungsarchiv bleibt erhalten: $used_list nennt Installationen, deren Liste sich nicht lesen lässt und die es daher noch verwenden können: ${named%, }"
  fi
  if [ "${#inexact[@]}" -gt 0 ]; then
    printf -v named '%s, ' "${inexact[@]}"
    echo "Das Rechnungsarchiv bleibt erhalten: $used_list nennt Installationen, deren Pfad sich nicht genau lesen lässt und die es daher noch verwenden können: ${named%, }"
  fi
elif [ -x "$rozora" ]; then
  # Rozora never shows its window, so it needs no display; why it deleted nothing it tells on its
  # error stream. Its exit code says what became of the archive: 0 deleted, 3 there was none, 4 it
  # could not be deleted, 5 it is still used (a program started meanwhile, say) and was kept.
  told=0
  QT_QPA_PLATFORM=offscreen "$rozora" || told=$?
  printf -v quoted '%q' "$archive"
  case "$told" in
    0) echo "Das Rechnungsarchiv wurde gelöscht; Einstellungen, Listen und Kunden bleiben erhalten." ;;
    3) echo "Es gab kein Rechnungsarchiv zu löschen ($archive); Einstellungen, Listen und Kunden bleiben erhalten." ;;
    4)
      echo "Das Rechnungsarchiv $archive konnte nicht gelöscht werden, und Rozora geht mit der Installation. Löschen Sie es von Hand, zum Beispiel mit: rm -r -- $quoted" >&2
      archive_left=1
      ;;
    5)
      echo "Das Rechnungsarchiv $archive bleibt erhalten, und Rozora geht mit der Installation. Wird es nicht mehr gebraucht, löschen Sie es von Hand, zum Beispiel mit: rm -r -- $quoted"
      ;;
    *)
      echo "Rozora ist mit einem Fehler beendet worden; die Installation in $prefix wurde nicht vollständig entfernt." >&2
      exit 1
      ;;
  esac
else
  echo "Rozora fehlt in der Installation; das Rechnungsarchiv bleibt erhalten."
fi
# The list of installations in use keeps only the others.
if [ -f "$used_list" ]; then
  if [ "${#still_used[@]}" -gt 0 ]; then
    # A fresh file beside it, renamed over it: a link found in its place is replaced, never written through.
    if renewed="$(mktemp -- "$used_list.XXXXXX")"; then
      chmod "$(printf '%o' $((0666 & ~0$(umask))))" -- "$renewed" && printf '%s\r\n' "${still_used[@]}" > "$renewed" \
        && mv -fT -- "$renewed" "$used_list" || { rm -f -- "$renewed"; failed=1; }
    else
      failed=1
    fi
  else
    rm -f -- "$used_list" || failed=1
  fi
fi
rm -f -- "$rozora" "$record" || failed=1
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
# Rozora has gone with it: an archive it could not delete is the user's to remove.
exit "$archive_left"
