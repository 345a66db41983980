#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The deck commands and automatic display of the real program on its own X
# server. First run: the deck is changed in the real file dialog by typing
# its path, then the display runs by itself for a few seconds (one second an
# item). Second run: the deck is handed to the desktop's program for editing
# (a stand-in xdg-open notes what it was given), changed on disk, and read
# again. Third run, from a copy of the program in a folder of its own: an item
# is marked into the day's check file beside it, and that file opens as a
# deck in which nothing can be marked. What the program stored on the way out
# tells what it showed.
#
# usage: deck_commands.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

deck=$work/decks/second.txt
printf '; second deck\r\nfirst\r\nsecond\r\nthird\r\nfourth\r\nfifth\r\nsixth\r\nseventh\r\n' >"$deck"
mkdir -p "$(dirname "$conf")"
printf '[Option]\nSapn=1\n' >"$conf"

# The desktop's program for documents: notes its arguments.
e2e_stand_in_desktop

start_window() {
  e2e_start "$program"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  [[ -n $window ]] || fail "no window \"アンキフダ\""
  xdotool windowfocus --sync "$window"
}

stored() { sed -n "s/^$1=//p" "$conf"; }

# Chooses the deck at path in the file dialog of "&V", by typing.
change_deck() {
  xdotool key --clearmodifiers alt+v
  dialog=$(wait_for_window 'アンキフダ用ファイル' 15) || fail "no file dialog within 15 s"
  [[ -n $dialog ]] || fail "no file dialog"
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 15 "$1"
  # The first Return may only close the name completion.
  for ((i = 0; i < 5; i++)); do
    xdotool key --clearmodifiers Return
    sleep 0.5
    [[ -n $(windows_named 'アンキフダ用ファイル') ]] || return 0
  done
  fail "the file dialog did not take the typed path"
}

# --- first run: change the deck by typing its path, then run by itself
start_window
change_deck "$deck"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+j
sleep 3.5
xdotool key --clearmodifiers alt+j
sleep 0.5 # a mnemonic's click comes after its press has shown
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30

[[ $(stored FileName) == "$deck" ]] || fail "FileName is not $deck: $(cat "$conf")"
position=$(stored FilePos)
turned=""
for item in 2 3 4 5 6; do
  [[ $position == "$(item_offset "$deck" "$item")" ]] && turned=$item
done
[[ -n $turned ]] || fail "the cards did not turn by themselves: FilePos=$position"
echo "deck_commands: the typed deck opened; automatic display reached item $turned"

# --- second run: edit on disk, read again
start_window
xdotool key --clearmodifiers alt+c
for ((i = 0; i < 100; i++)); do
  [[ -s $work/handed-over ]] && break
  sleep 0.1
done
grep -q 'second.txt' "$work/handed-over" 2>/dev/null ||
  fail "the deck was not handed to the desktop's program"

printf '; edited, with a longer comment in front\r\nnew first\r\nnew second\r\nnew third\r\n' >"$deck"
xdotool key --clearmodifiers alt+x
sleep 0.5
xdotool key --clearmodifiers Return # the focus is on "next": the new second item
sleep 0.5
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30

expected=$(item_offset "$deck" 2)
[[ $(stored FilePos) == "$expected" ]] ||
  fail "after redisplay and one step FilePos is not $expected: $(cat "$conf")"
echo "deck_commands: handed over, redisplayed from the new first item"

# --- third run: mark an item, then study the check file
mkdir -p "$work/prog"
cp "$program" "$work/prog/ankifuda"
program=$work/prog/ankifuda
start_window
xdotool key --clearmodifiers alt+b
sleep 0.5
check=$(find "$work/prog" -name 'CK*.TXT' | head -n 1)
[[ -s $check ]] || fail "no check file beside the program: $(ls "$work/prog")"
grep -q 'new first' "$check" || fail "the check file lacks the marked item"
size=$(stat -c %s "$check")

change_deck "$check"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+b # not offered on a check file
sleep 0.5
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
[[ $(stat -c %s "$check") == "$size" ]] || fail "an item of the check file was marked again"
[[ $(stored FileName) == "$check" ]] || fail "FileName is not $check: $(cat "$conf")"
echo "deck_commands: marked into $(basename "$check"), which opened as a deck without marking"
