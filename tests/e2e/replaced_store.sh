#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on its own X server, its review store replaced while it
# runs by a copy kept from an earlier session (mv): the program says so once
# (a message box), writes nothing more into the file it had open, and the
# reviews after go into the copy. After the program ends, the copy holds its
# own reviews and those made after it was put back, and is sound.
#
# usage: replaced_store.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"
command -v sqlite3 >/dev/null || fail "no sqlite3 to read the store with"
store="$XDG_DATA_HOME/Sazanka/ZA zuv Ozorede/reviews.sqlite"

# Reveals the item shown and steps to the next: one review.
review() {
  xdotool key --clearmodifiers n
  sleep 0.3
  xdotool key --clearmodifiers Return
  sleep 0.5
}

start() {
  e2e_start "$program"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  xdotool windowfocus --sync "$window"
}

# A first session of two reviews; the store is kept elsewhere after it.
start
review
review
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
[[ ! -e $store-wal ]] || fail "the first session left a log beside the store"
cp "$store" "$work/copy.sqlite"

# The second: a review, the copy put back, and two reviews more.
start
review
mv "$work/copy.sqlite" "$store"
review
# The message box has the program's name as its caption.
box=$(wait_for_window 'ZA zuv Ozorede' 10) ||
  fail "no message that the store was replaced; $(e2e_windows)"
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
sleep 0.5
xdotool windowfocus --sync "$window"
review
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30

[[ $(sqlite3 "$store" 'PRAGMA integrity_check') == ok ]] || fail "the store is damaged"
count=$(sqlite3 "$store" 'SELECT count(*) FROM review')
((count == 4)) || fail "the store holds $count reviews, not the copy's 2 and the 2 after it"
echo "replaced_store: the copy put back holds its 2 reviews and the 2 after it"
