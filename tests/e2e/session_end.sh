#!/usr/bin/env bash
# The real program on its own X server, ended from outside as a desktop
# session or a service manager ends it: three steps, then SIGTERM (and, in a
# second run, SIGHUP). It must store its place as quitting does and end with
# status 0.
#
# usage: session_end.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

expected=$(item_offset define.txt 4) || fail "the sample deck has fewer than 4 items"

for signal in TERM HUP; do
  rm -f "$conf"
  e2e_start_three_steps "$program"
  kill -s "$signal" "$pid"
  e2e_expect_exit "$pid" 30
  e2e_expect_stored "$expected"
  echo "session_end: SIG$signal stored FileName=define.txt, FilePos=$expected"
done
