#!/bin/sh
# Runs a compilation that only checks the code (-fsyntax-only writes no object), then leaves an
# empty object where the build tool looks for one, so that the check counts as done until its
# inputs change.
"$@" || exit
while [ $# -gt 1 ]; do
  if [ "$1" = -o ]; then
    : > "$2"
    exit 0
  fi
  shift
done
