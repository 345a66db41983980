#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started with items due first and a review store that
# cannot be used: the card window comes first, and the message about the
# store over it, centred on it.
#
# usage: store_message.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

mkdir -p "$(dirname "$conf")" "$XDG_DATA_HOME/Sazanka/ZA zuv Ozorede"
printf '[Option]\nDueFirst=1\nFileName=define.txt\n' >"$conf"
# A damaged store: no database at all.
head -c 4096 /dev/zero | tr '\0' 'B' >"$XDG_DATA_HOME/Sazanka/ZA zuv Ozorede/reviews.sqlite"

# The geometry of window id: "x y width height".
geometry() {
  # shellcheck disable=SC2034 # set by xdotool's answer, not all used
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

e2e_start "$program"
# The message is a window of its own beside the card window, both on show
# at once.
card="" box=""
for ((tries = 0; tries < 150; tries++)); do
  card="" box=""
  for id in $(xdotool search --onlyvisible --class '.' 2>/dev/null); do
    if [[ $(xdotool getwindowname "$id" 2>/dev/null) == 'アンキフダ' && -z $card ]]; then
      card=$id
    else
      box=$id
    fi
  done
  [[ -n $card && -n $box ]] && break
  sleep 0.1
done
[[ -n $card && -n $box ]] || fail "the card window (\"$card\") and the message (\"$box\") are not on show together"

read -r x y width height <<<"$(geometry "$card")"
read -r bx by bwidth bheight <<<"$(geometry "$box")"
cx=$((bx + bwidth / 2)) cy=$((by + bheight / 2))
((cx > x && cx < x + width && cy > y && cy < y + height)) ||
  fail "the message (centre $cx,$cy) is not over the card window ($width x $height at $x,$y)"
echo "store_message: the message (centre $cx,$cy) is over the card window ($width x $height at $x,$y)"

xdotool key --clearmodifiers Return # the message's OK
sleep 0.5
window=$(wait_for_window 'アンキフダ' 10) || fail "no card window after the message"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
