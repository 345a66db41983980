#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A deck whose file name is no UTF-8: 日本.txt in Shift-JIS bytes, as an old
# archive unpacks it. Named on the command line it is shown, and the settings
# keep its bytes, so that the next start without a deck shows it again.
# Handed over to a running copy, it is shown there as well.
#
# usage: file_name_bytes.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

name=$'\x93\xfa\x96\x7b.txt'
printf '; 日本\n「東京」は首都\n「大阪」は西\n「京都」は古都\n' >"$name"

stored() { sed -n "s/^$1=//p" "$conf"; }

# usage: show_deck STEPS [DECK]: starts the program (on DECK if given), waits
# for its window and steps STEPS items on; sets pid and window.
show_deck() {
  local steps=$1
  shift
  e2e_start "$program" "$@"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  [[ -n $window ]] || fail "no window \"アンキフダ\""
  xdotool windowfocus --sync "$window"
  for ((i = 0; i < steps; i++)); do
    xdotool key --clearmodifiers Return
    sleep 0.3
  done
}

quit() {
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$1" 30
}

# --- named on the command line, by a relative path
show_deck 1 "$name"
quit "$pid"
[[ $(stored FilePos) == "$(item_offset "$name" 2)" ]] ||
  fail "the deck was not shown: $(cat "$conf")"
[[ $(stored FileName) == @ByteArray\(* ]] || fail "the deck's bytes are not stored: $(cat "$conf")"
if grep -q $'\xef\xbf\xbd' "$conf"; then
  fail "the stored deck path lost bytes: $(cat "$conf")"
fi
echo "file_name_bytes: the deck named in Shift-JIS bytes was shown and its name stored"

# --- the next start, without a deck, opens the stored one
show_deck 2
quit "$pid"
[[ $(stored FilePos) == "$(item_offset "$name" 3)" ]] ||
  fail "the stored deck was not shown again: $(cat "$conf")"
echo "file_name_bytes: the next start showed the stored deck again"

# --- handed over to a running copy
show_deck 0 define.txt
first=$pid
"$program" "$work/decks/$name" || fail "the second start ended with status $?"
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
sleep 0.3
quit "$first"
[[ $(stored FilePos) == "$(item_offset "$name" 2)" ]] ||
  fail "the deck handed over was not shown: $(cat "$conf")"
[[ $(stored FileName) == @ByteArray\(* ]] || fail "the deck handed over is not stored: $(cat "$conf")"
echo "file_name_bytes: the deck handed over to the running copy was shown"
