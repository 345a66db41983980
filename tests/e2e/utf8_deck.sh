#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A deck saved as UTF-8 by a Linux text editor (no byte-order mark, LF), as a
# new user would try it, with a copy of the program in a folder of its own:
# Enter twice and B mark the third item into the day's check file, which must
# hold that item's own UTF-8 bytes. Then a line is inserted above the item and
# the program, set to resume, starts again: it must show the same item, so
# that the position it stores on the way out is that item's new offset.
#
# usage: utf8_deck.sh PROGRAM SAMPLE_DECK
set -euo pipefail
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

mkdir -p "$work/prog"
cp "$1" "$work/prog/ankifuda"
program=$work/prog/ankifuda

printf '%s\n' '; 地理' '日本の首都は「東京」です。' '富士山の高さは「3776」メートル。' \
  '「琵琶湖」は滋賀県にある。' '信濃川は日本でいちばん長い川。' >define.txt
third='「琵琶湖」は滋賀県にある。'

stored() { sed -n "s/^$1=//p" "$conf"; }

run() {
  e2e_start "$program"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  [[ -n $window ]] || fail "no window \"アンキフダ\""
  e2e_keys_then_quit "$window" 0.4 "$@"
}

# --- mark the third item
run Return Return alt+b
check=$(find "$work/prog" -name 'CK*.TXT' | head -n 1)
[[ -s $check ]] || fail "no check file beside the program: $(ls "$work/prog")"
grep -qF "$third" "$check" || fail "the check file lacks the item's UTF-8 bytes: $(od -c "$check")"
[[ $(stored FilePos) == "$(item_offset define.txt 3)" ]] ||
  fail "FilePos is not the third item's offset: $(cat "$conf")"
[[ $(stored ItemHash) =~ ^[0-9a-f]{16}$ ]] || fail "no fingerprint stored: $(cat "$conf")"
echo "utf8_deck: the third item marked in UTF-8, its position and fingerprint stored"

# --- a line inserted above it; the next start resumes at the same item
sed -i '2i 新しく書き足した行「です」。' define.txt
sed -i 's/^StartUp=.*//' "$conf"
sed -i 's/^\[Option\]$/[Option]\nStartUp=1/' "$conf"
run
expected=$(item_offset define.txt 4)
[[ $(stored FilePos) == "$expected" ]] ||
  fail "after the edit FilePos is not $expected, the item's new offset: $(cat "$conf")"
echo "utf8_deck: resumed at the same item after a line was inserted above it"
