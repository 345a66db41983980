#!/usr/bin/env bash
# The real program on an English desktop: the window, the file dialog of "V"
# and the options of "Z" carry English captions, the keys are the same, and
# the settings it stores are those of a Japanese run.
#
# usage: english.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

LANG=en_US.UTF-8 LC_ALL='' LC_MESSAGES='' e2e_start "$program"
first=$pid
window=$(wait_for_window Ankifuda 30) || fail "no window \"Ankifuda\" within 30 s"
[[ -n $window ]] || fail "no window \"Ankifuda\""
xdotool windowfocus --sync "$window"

xdotool key --clearmodifiers v
wait_for_window 'Deck for Ankifuda' 15 >/dev/null || fail "V opened no \"Deck for Ankifuda\""
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+z
options=$(wait_for_window Options 15) || fail "Z opened no \"Options\""
xdotool windowfocus --sync "$options"
xdotool key --clearmodifiers Escape
sleep 0.5

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
sleep 0.3
xdotool key --clearmodifiers q
e2e_expect_exit "$first" 30
e2e_expect_stored "$(item_offset define.txt 2)"
echo "english: English captions, the same keys, the same settings"
