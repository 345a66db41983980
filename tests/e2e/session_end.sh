#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on its own X server, ended from outside as a desktop
# session or a service manager ends it, or with Ctrl+C in its terminal:
# three steps, then SIGTERM (and, in later runs, SIGHUP and SIGINT). It must
# store its place as quitting does and end with status 0.
#
# usage: session_end.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

expected=$(item_offset define.txt 4) || fail "the sample deck has fewer than 4 items"

for signal in TERM HUP INT; do
  rm -f "$conf"
  # A background job of this script starts with SIGINT ignored; a program
  # started from a terminal has it as the system gives it.
  e2e_start_three_steps env --default-signal=INT "$program"
  kill -s "$signal" "$pid"
  e2e_expect_exit "$pid" 30
  e2e_expect_stored "$expected"
  echo "session_end: SIG$signal stored FileName=define.txt, FilePos=$expected"
done
