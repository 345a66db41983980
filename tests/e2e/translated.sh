#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a desktop of another language than Japanese: the
# window, the file dialog of "V" and the options of "Z" carry the captions of
# that language, the keys are the same, and the settings it stores are those
# of a Japanese run.
#
# usage: translated.sh PROGRAM SAMPLE_DECK LANG WINDOW_TITLE DECK_DIALOG_TITLE OPTIONS_TITLE
set -euo pipefail
program=$1
language=$3 title=$4 deck_title=$5 options_title=$6
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

LANG=$language LC_ALL='' LC_MESSAGES='' e2e_start "$program"
first=$pid
window=$(wait_for_window "$title" 30) || fail "no window \"$title\" within 30 s"
[[ -n $window ]] || fail "no window \"$title\""
xdotool windowfocus --sync "$window"

xdotool key --clearmodifiers v
deck_dialog=$(wait_for_window "$deck_title" 15) || fail "V opened no \"$deck_title\""
# Mapped is not yet focused: on a busy machine an Escape sent at once went to
# the card window and left the file dialog open.
xdotool windowfocus --sync "$deck_dialog"
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+z
options=$(wait_for_window "$options_title" 15) || fail "Z opened no \"$options_title\""
xdotool windowfocus --sync "$options"
xdotool key --clearmodifiers Escape
sleep 0.5

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
sleep 0.3
xdotool key --clearmodifiers q
e2e_expect_exit "$first" 30
e2e_expect_stored "$(item_offset define.txt 2)"
echo "translated: $language: its captions, the same keys, the same settings"
