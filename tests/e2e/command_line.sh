#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's answers that need no window: --help, --version and a
# command line it does not understand answer without any display, and a
# start without a display, or with a platform plugin that is not there, says
# so in one line and ends with status 1.
#
# usage: command_line.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "command_line: $*" >&2
  exit 1
}

# usage: run EXPECTED_STATUS ARGUMENT...; with neither X nor Wayland around.
# Leaves what the program printed in $work/out and $work/err.
run() {
  local expected=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
  ((status == expected)) ||
    fail "'$*' ended with $status, not $expected; it said: $(cat "$work/out" "$work/err")"
}

run 0 --help
grep -q '^Usage: .*ankifuda \[options\] \[deck\]$' "$work/out" || fail "--help: $(cat "$work/out")"
grep -q -- '--version' "$work/out" || fail "--help does not name --version"
[[ ! -s $work/err ]] || fail "--help wrote to stderr: $(cat "$work/err")"

run 0 --version
grep -qx 'ankifuda [0-9]*\.[0-9]*\.[0-9]*' "$work/out" || fail "--version: $(cat "$work/out")"

run 2 --no-such-option
grep -qx "ankifuda: Unknown option 'no-such-option'." "$work/err" ||
  fail "unknown option: $(cat "$work/err")"
[[ ! -s $work/out ]] || fail "an unknown option wrote to stdout"

run 2 one.txt two.txt

# No display at all, with and without a deck: one line, status 1, no abort.
for deck in "" "$work/deck.txt"; do
  run 1 ${deck:+"$deck"}
  [[ $(wc -l <"$work/err") == 1 ]] || fail "not one line without a display: $(cat "$work/err")"
  grep -q '^ankifuda: .*no display' "$work/err" || fail "without a display: $(cat "$work/err")"
done

# An X display nobody serves.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4999 "$program" >"$work/out" 2>"$work/err" ||
  status=$?
((status == 1)) || fail "a dead X display ended with $status: $(cat "$work/err")"
grep -qx 'ankifuda: cannot open the display :4999; is an X server running there?' "$work/err" ||
  fail "a dead X display: $(cat "$work/err")"
# A platform plugin that is not there, named either way: one line that names
# it and the plugins there are, status 1, no abort.
for how in argument environment; do
  status=0
  if [[ $how == argument ]]; then
    env -u QT_QPA_PLATFORM "$program" -platform bogus >"$work/out" 2>"$work/err" || status=$?
  else
    QT_QPA_PLATFORM=bogus "$program" "$work/deck.txt" >"$work/out" 2>"$work/err" || status=$?
  fi
  ((status == 1)) || fail "a bogus platform ($how) ended with $status: $(cat "$work/err")"
  [[ $(wc -l <"$work/err") == 1 ]] || fail "not one line for a bogus platform: $(cat "$work/err")"
  grep -q '^ankifuda: there is no platform plugin "bogus" .*offscreen' "$work/err" ||
    fail "a bogus platform ($how): $(cat "$work/err")"
done
echo "command_line: --help, --version, mistakes, missing displays and platforms answered"
