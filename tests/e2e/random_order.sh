#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on its own X server with random order chosen in its
# settings: one pass through a deck of six items by keys, "B" on every item,
# the one shown at opening first, Esc. The check file then holds each item
# exactly once, and the settings remember the pass and the place in it.
#
# usage: random_order.sh PROGRAM SAMPLE_DECK
set -euo pipefail
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# The check file is written beside the program: run a copy in the scratch folder.
mkdir -p "$work/bin"
cp "$1" "$work/bin/ankifuda"
printf ';six items\r\nitem 1\r\nitem 2\r\n\r\nitem 3\r\nitem 4\r\n;x\r\nitem 5\r\nitem 6\r\n' >define.txt
mkdir -p "$(dirname "$conf")"
printf '[Option]\nRandomOrder=1\n' >"$conf"

e2e_start "$work/bin/ankifuda"
window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
[[ -n $window ]] || fail "no window \"アンキフダ\""
xdotool windowfocus --sync "$window"
sleep 0.5 # the index of six items is built long before
xdotool key --clearmodifiers b
sleep 0.3
for _ in 1 2 3 4 5; do
  xdotool key --clearmodifiers Return
  sleep 0.3
  xdotool key --clearmodifiers b
  sleep 0.3
done
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30

shopt -s nullglob
checks=("$work"/bin/CK*.TXT)
((${#checks[@]} == 1)) || fail "no check file beside the program: $(ls "$work/bin")"
items=$(grep -a '^item ' "${checks[0]}" | tr -d '\r' | sort)
expected=$(printf 'item %s\n' 1 2 3 4 5 6)
[[ $items == "$expected" ]] || fail "the check file does not hold each item once: $(cat "${checks[0]}")"
grep -qx 'RandomPlace=5' "$conf" || fail "RandomPlace is not 5: $(cat "$conf")"
grep -q '^RandomSeed=' "$conf" || fail "no RandomSeed: $(cat "$conf")"
grep -q '^RandomStart=' "$conf" || fail "no RandomStart: $(cat "$conf")"
grep -qx 'RandomCount=6' "$conf" || fail "RandomCount is not 6: $(cat "$conf")"
grep -qx 'RandomOrder=1' "$conf" || fail "RandomOrder changed: $(cat "$conf")"
echo "random_order: six items checked once each in one pass"
