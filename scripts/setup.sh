#!/usr/bin/env bash
# Installs the Debian packages that are missing: what the programs need at run time and what the
# build needs; with --tests (the test command) also what only the tests need.
set -euo pipefail

# What the installed programs need at run time, and nothing more.
runtime_packages=(
  libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins
  libsqlite3-0
  libcurl4
  libasound2
  libcups2
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra   # the faces that stand in for the Windows ones
  xdg-utils            # opens documents and web addresses
  xchm                 # shows the help file
  hicolor-icon-theme   # the icon theme the desktop entries' icons go into
  qt6-translations-l10n   # Qt's own texts (choosers, standard buttons) in German
)

# What building the programs needs.
build_packages=(
  build-essential cmake pkg-config ninja-build
  lld ccache           # the quick linker; the compiler cache the test command uses
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libsqlite3-dev
  libcurl4-openssl-dev
  libasound2-dev
  libcups2-dev
  fp-utils             # compiles the help file
)

# What only the tests need.
test_packages=(
  libgtest-dev googletest
  cups-daemon cups-client cups-core-drivers   # the print test's own CUPS server and its copy filter
  clang libclang-rt-14-dev                    # the fuzzer
  xvfb xauth imagemagick                      # screenshots; the reference decoder of bitmaps
  poppler-utils                               # printed PDFs read back
  sqlite3                                     # the database read as other tools read it
  desktop-file-utils                          # the installed desktop entries checked
  locales                                     # the German locale of the number test
  bindfs fuse3                                # a FUSE place that the copies flush file by file
)

with_tests=0
for argument in "$@"; do
  case "$argument" in
    --tests) with_tests=1 ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
  esac
done

packages=("${runtime_packages[@]}" "${build_packages[@]}")
if [ "$with_tests" = 1 ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The German locale, for the test that numbers stay in the C locale under it.
if [ "$with_tests" = 1 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
