#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Readings above the kanji in the real program, with the analyser's library
# and dictionary that the scripts install: the card uncovered with readings on
# looks otherwise than with them off, Y turns them off (the card then looks as it
# did without them) and the choice is stored; the program ends cleanly with
# the analyser loaded.
#
# usage: readings.sh PROGRAM SAMPLE_DECK LIBRARY_PROBE
set -euo pipefail
status=0
why=$("$3") || status=$?
if ((status == 1)); then
  echo "readings: skipped, the analyser's library is not installed (Debian package libmecab2): $why"
  exit 77
fi
((status == 0)) || { echo "readings: the library probe ended with $status: $why" >&2; exit 1; }
source "$(dirname "$0")/session.sh"
e2e_begin "$2"
export XDG_CACHE_HOME=$work/cache # the dictionary's verdict

printf '%s\n' '日本の首都は「東京」です。' >define.txt
mkdir -p "$(dirname "$conf")"

# usage: card_picture READINGS OUTPUT [KEY]: the card window with Readings
# stored as given, after KEY, as a picture.
card_picture() {
  printf '[Option]\nReadings=%s\n' "$1" >"$conf"
  e2e_start "$3"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  xdotool windowfocus --sync "$window"
  if [[ -n ${4:-} ]]; then
    xdotool key --clearmodifiers "$4"
  fi
  sleep 1
  import -window "$window" "$2"
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$pid" 30
}

card_picture 0 "$work/off.png" "$1"
# The line's readings wait for its hidden word: N uncovers it.
card_picture 0 "$work/off-uncovered.png" "$1" n
card_picture 2 "$work/on.png" "$1" n
[[ $(compare -metric AE "$work/off-uncovered.png" "$work/on.png" null: 2>&1 || true) != 0 ]] ||
  fail "the card looks the same with readings on the whole card as with none"
grep -qx 'Readings=2' "$conf" || fail "Readings is not kept: $(cat "$conf")"
echo "readings: the card shows readings on the whole card"

card_picture 2 "$work/toggled.png" "$1" y
[[ $(compare -metric AE "$work/off.png" "$work/toggled.png" null: 2>&1 || true) == 0 ]] ||
  fail "after Y the card does not look as it does without readings"
grep -qx 'Readings=0' "$conf" || fail "Y did not store Readings=0: $(cat "$conf")"
echo "readings: Y turns them off and the choice is stored"
