#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on its own X server, driven by keys through a dialog: a
# full pass through a deck of five items, "L" and item 3 in the item-number
# dialog, "B" to add that item to today's check file, "H" and Enter, which
# opens the delete dialog's file chooser, Esc.
#
# usage: go_to_number.sh PROGRAM SAMPLE_DECK
set -euo pipefail
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# The check file is written beside the program: run a copy in the scratch folder.
mkdir -p "$work/bin"
cp "$1" "$work/bin/ankifuda"
printf ';five items\r\nitem 1\r\nitem 2\r\n\r\nitem 3\r\nitem 4\r\nitem 5\r\n' >define.txt
expected=$(item_offset define.txt 3) || fail "no item 3"

e2e_start "$work/bin/ankifuda"
window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
[[ -n $window ]] || fail "no window \"アンキフダ\""
xdotool windowfocus --sync "$window"
for _ in 1 2 3 4 5; do # past item 5 back to item 1: the whole deck has been seen
  xdotool key --clearmodifiers Return
  sleep 0.3
done
xdotool key --clearmodifiers l
dialog=$(wait_for_window '項目番号指定' 10) || fail "no item-number dialog within 10 s"
[[ -n $dialog ]] || fail "no item-number dialog"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 50 3
xdotool key --clearmodifiers Return
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers b
sleep 0.5

# The delete dialog opens with the focus on its first button, "選択": Enter
# opens the file chooser rather than pressing "削除".
xdotool key --clearmodifiers alt+h
deleting=$(wait_for_window 'ファイルの削除' 10) || fail "no delete dialog within 10 s"
[[ -n $deleting ]] || fail "no delete dialog"
xdotool windowfocus --sync "$deleting"
xdotool key --clearmodifiers Return
chooser=$(wait_for_window '削除するファイル' 10) || true
[[ -n $chooser ]] || fail "Enter in the delete dialog opened no file chooser; $(e2e_windows)"
xdotool windowfocus --sync "$chooser"
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool windowfocus --sync "$deleting"
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30

shopt -s nullglob
checks=("$work"/bin/CK*.TXT)
((${#checks[@]} == 1)) || fail "no check file beside the program: $(ls "$work/bin")"
grep -q $'^item 3\r$' "${checks[0]}" || fail "item 3 is not in the check file: $(cat "${checks[0]}")"
grep -qx "FilePos=$expected" "$conf" || fail "FilePos is not $expected: $(cat "$conf")"
echo "go_to_number: item 3 checked, FilePos=$expected"
