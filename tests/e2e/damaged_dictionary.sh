#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A reading dictionary damaged behind its sound header, which crashes the
# analyser in its lookup, in the real program: Y tells of it, the program
# goes on, and Readings stays off in the settings file, so the next start
# is as before; a start with readings stored on tells of it and goes on;
# with a sound dictionary after the damaged one, Y reads with that one.
#
# usage: damaged_dictionary.sh PROGRAM SAMPLE_DECK LIBRARY_PROBE
set -euo pipefail
installed=/var/lib/mecab/dic/ipadic-utf8
# The analyser's library looked for as the program looks for it (the probe
# ends with 1 without it).
status=0
why=$("$3") || status=$?
if ((status == 1)) || [[ ! -d $installed ]]; then
  echo "damaged_dictionary: skipped, the analyser or its dictionary is not installed: $why"
  exit 77
fi
((status == 0)) || { echo "damaged_dictionary: the library probe ended with $status: $why" >&2; exit 1; }
source "$(dirname "$0")/session.sh"
e2e_begin "$2"
export XDG_CACHE_HOME=$work/cache

# The copy: links to the installed parts but sys.dic, whose word index (after
# the header's 72 bytes) is overwritten.
damaged=$work/damaged
mkdir -p "$damaged"
for part in dicrc unk.dic matrix.bin char.bin; do
  ln -s "$installed/$part" "$damaged/$part"
done
cp "$installed/sys.dic" "$damaged/sys.dic"
head -c 1000000 /dev/zero | tr '\0' '\377' |
  dd of="$damaged/sys.dic" bs=1M seek=72 oflag=seek_bytes conv=notrunc status=none
printf '%s\n' '日本の首都は「東京」です。' >define.txt
mkdir -p "$(dirname "$conf")"

# usage: start READINGS [KEY]: starts the program with Readings stored as
# given and presses KEY in its window.
start() {
  printf '[Option]\nReadings=%s\n' "$1" >"$conf"
  e2e_start "$program"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  xdotool windowfocus --sync "$window"
  if [[ -n ${2:-} ]]; then
    xdotool key --clearmodifiers "$2"
  fi
}

# Dismisses the message about the dictionary and ends the program.
expect_message_and_quit() {
  message=$(wait_for_window 'ZA zuv Ozorede' 30) ||
    fail "no message about the damaged dictionary: $(e2e_windows)"
  xdotool windowfocus --sync "$message"
  xdotool key --clearmodifiers Return
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the program ended after the message"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$pid" 30
}

program=$1
export ANKIFUDA_READING_DICTIONARIES=$damaged
start 0 y
expect_message_and_quit
grep -qx 'Readings=0' "$conf" || fail "Y stored readings on: $(cat "$conf")"
echo "damaged_dictionary: Y tells of the damaged dictionary and stores nothing"

start 2
expect_message_and_quit
echo "damaged_dictionary: a start with readings on tells of it and goes on"

export ANKIFUDA_READING_DICTIONARIES=$damaged:$installed
start 0 y
sleep 2
[[ -z $(xdotool search --onlyvisible --name '^ZA zuv Ozorede$' 2>/dev/null) ]] ||
  fail "a message came although the next dictionary reads"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
grep -qx 'Readings=2' "$conf" || fail "Y did not store readings on: $(cat "$conf")"
echo "damaged_dictionary: with a sound dictionary after it, Y reads with that one"
