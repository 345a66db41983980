#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on its own X server: a first start on the sample deck,
# Enter three times, Esc; then the settings it stored on the way out.
#
# usage: end_to_end.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# After three presses of Enter the fourth item is shown: the program must
# remember the offset it read that item from.
expected=$(item_offset define.txt 4) || fail "the sample deck has fewer than 4 items"

e2e_start_three_steps "$program"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30

e2e_expect_stored "$expected"
echo "end_to_end: FileName=define.txt, FilePos=$expected"
