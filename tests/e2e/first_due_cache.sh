#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with items due first keeps its deck's first item beside
# the review store when it ends (reviews.first-due), and a start after the
# store was written by another program since (sqlite3 by hand) shows the
# store's first due item, not the one kept. A start on a store nobody wrote
# since shows the one kept.
#
# usage: first_due_cache.sh PROGRAM SAMPLE_DECK
set -euo pipefail
source "$(dirname "$0")/session.sh"
command -v sqlite3 >/dev/null || { echo "first_due_cache: skipped, no sqlite3 (scripts/setup)"; exit 77; }
e2e_begin "$2"
export TZ=Europe/Berlin
store="$XDG_DATA_HOME/Sazanka/ZA zuv Ozorede/reviews.sqlite"
kept="$XDG_DATA_HOME/Sazanka/ZA zuv Ozorede/reviews.first-due"
# A copy of the program: its check file (the items marked) goes beside it.
mkdir -p "$work/prog" "$(dirname "$conf")"
cp "$1" "$work/prog/ankifuda"
printf '%s\n' '一の答えは「いち」' '二の答えは「に」' '三の答えは「さん」' '四の答えは「よん」' >define.txt
printf '[Option]\nDueFirst=1\nDueFirstTold=1\nFileName=define.txt\n' >"$conf"

day() { date -d "2026-03-0$((2 + $1)) 10:00 +0100" +%s%3N; }

# usage: study DAY KEY...: runs the program on the day, presses the keys
# and Esc.
study() {
  e2e_start env ANKIFUDA_CLOCK_START="$(day "$1")" "$work/prog/ankifuda"
  shift
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  e2e_keys_then_quit "$window" 0.3 "$@"
}
# The item marked last: the last line of the check file.
marked_last() { grep -a "の答え" "$(find "$work/prog" -name 'CK*.TXT' | head -n 1)" | tail -n 1; }

# Day 0: the first two items failed (marked), due the next day.
study 0 period b Return period b Return
[[ -s $kept ]] || fail "the program kept no first due item beside the store: $(ls "$(dirname "$store")")"
[[ ! -e $store-wal ]] || fail "the first session left a log beside the store"

# Another program moves the first of them ten days on: day 1 shows the second.
sqlite3 "$store" "UPDATE item SET due_ms = due_ms + 10 * 86400000 WHERE deck_offset = 0"
study 1 period b Return
[[ $(marked_last) == *'二の答え'* ]] || fail "day 1 did not show the store's first due item: $(marked_last)"

# Nobody wrote the store since: day 2 shows the second, failed again, from
# what was kept.
[[ -s $kept ]] || fail "the second session kept no first due item"
study 2 period b Return
[[ $(marked_last) == *'二の答え'* ]] || fail "day 2 did not show the first due item: $(marked_last)"
echo "first_due_cache: kept at the end, passed over after a write by hand"
