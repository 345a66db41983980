#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program imports packages of the other flash-card program of every
# version from the command line, without any display: decks in the folder,
# reviews in the store with their own grades, a summary on standard output;
# a package it cannot read is named with the reason, and nothing is left.
#
# usage: import.sh PROGRAM MAKE_PACKAGE
set -euo pipefail
program=$1
make_package=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "import: $*" >&2
  exit 1
}

# usage: run EXPECTED_STATUS ARGUMENT...; no display, English, a data folder
# of its own. Leaves what the program printed in $work/out and $work/err.
run() {
  local expected=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 LANGUAGE=en \
    XDG_DATA_HOME="$work/data" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  ((status == expected)) ||
    fail "'$*' ended with $status, not $expected; it said: $(cat "$work/out" "$work/err")"
}

store="$work/data/Sazanka/ZA zuv Ozorede/reviews.sqlite"
for version in 1 2 3; do
  rm -rf "$work/data" "$work/decks"
  "$make_package" "$version" "$work/p$version.apkg"
  run 0 --import "$work/p$version.apkg" --to "$work/decks"
  grep -q "^Read 3 notes from .*p$version.apkg and wrote 4 lines to 2 decks (3 reviews)\.$" \
    "$work/out" || fail "version $version: the summary: $(cat "$work/out")"
  grep -q "Left out 1 sounds and 0 images" "$work/out" || fail "no media count: $(cat "$work/out")"
  grep -q "Importing… 100%" "$work/err" || fail "no progress line: $(cat "$work/err")"
  [[ $(tail -c +4 "$work/decks/Default.txt") == $'「東京」は日本の首都\n東京は「日本」の首都\n猫 「ねこ」' ]] ||
    fail "version $version: Default.txt: $(cat "$work/decks/Default.txt")"
  [[ $(tail -c +4 "$work/decks/Lang - 日本語.txt") == '犬 dog 「いぬ」' ]] ||
    fail "version $version: the second deck: $(ls "$work/decks")"
  ratings=$(sqlite3 "$store" 'SELECT group_concat(rating) FROM (SELECT rating FROM review ORDER BY reviewed_ms)')
  [[ $ratings == 2,4,1 ]] || fail "version $version: the grades kept: $ratings"
done

# A package that cannot be read: the file and the reason, status 1, nothing
# written.
rm -rf "$work/decks"
echo "no zip" >"$work/bad.apkg"
run 1 --import "$work/bad.apkg" --to "$work/decks"
grep -q "bad.apkg could not be imported: it is no zip package" "$work/err" ||
  fail "a bad package: $(cat "$work/err")"
[[ -z $(ls -A "$work/decks") ]] || fail "a bad package left $(ls -A "$work/decks")"

run 2 --import "$work/bad.apkg"
echo "import: ok"
