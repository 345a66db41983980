#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Decks named on the command line: a first start opens a deck given by a
# relative path; a second start from another folder hands its deck to the
# running copy, which switches to it from its first item and comes to the
# front; the second ends at once. Quitting remembers the deck handed over.
# A deck handed over while a conversion runs waits until the conversion
# dialog has closed, and the window does not come over that dialog. Decks
# whose reading would wait (a FIFO; as root, the kernel's messages) never
# stop the running copy from answering.
#
# usage: hand_over.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# A stored position in a remembered deck, which neither start may use.
mkdir -p "$(dirname "$conf")" other
printf '[Option]\nStartUp=1\nFilePos=9\nFileName=define.txt\n' >"$conf"
cp define.txt words.txt
printf '; two words\r\n「雨」が降る\r\n「風」が吹く\r\n' >other/単語.txt

# usage: start_on DECK; starts the program on DECK, waits for its window and
# shows the second item; sets first and window.
start_on() {
  e2e_start "$program" "$1"
  first=$pid
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window for $1 within 30 s"
  [[ -n $window ]] || fail "no window for $1"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers Return
  sleep 0.3
}

# usage: hand_over DECK; a later start from other/ hands DECK over and is
# answered at once.
hand_over() {
  (cd other && exec "$program" "$1") &
  second=$!
  e2e_started+=("$second")
  e2e_expect_exit "$second" 15
}

# usage: wait_for_focus WHAT; waits until the card window has the focus.
wait_for_focus() {
  for ((i = 0; i < 100; i++)); do
    [[ $(xdotool getwindowfocus) == "$window" ]] && return 0
    sleep 0.1
  done
  fail "$1; $(e2e_windows)"
}

# One step from the first item, then quit; the running copy must end.
step_and_quit() {
  xdotool key --clearmodifiers Return
  sleep 0.3
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$first" 30
}

# A relative path is taken from the folder the program starts in.
start_on words.txt
xdotool key --clearmodifiers Escape
e2e_expect_exit "$first" 30
grep -qx "FileName=$work/decks/words.txt" "$conf" || fail "words.txt was not opened: $(cat "$conf")"
grep -qx "FilePos=$(item_offset words.txt 2)" "$conf" || fail "words.txt did not start at item 1"
sed -i 's/^FilePos=.*/FilePos=9/' "$conf"

start_on words.txt

# Another window in front, holding the focus.
e2e_start xmessage -title cover -geometry 600x400+0+0 "another program"
cover_window=$(wait_for_window cover 10) || fail "the covering window did not appear"
xdotool windowfocus --sync "$cover_window"

hand_over 単語.txt
kill -0 "$first" 2>/dev/null || fail "the first start ended"
wait_for_focus "the running copy did not come to the front"

# One step from the first item of the new deck, then quit.
step_and_quit
grep -qx "FileName=$work/decks/other/単語.txt" "$conf" ||
  fail "the deck handed over is not remembered: $(cat "$conf")"
second_item=$(item_offset other/単語.txt 2)
grep -qx "FilePos=$second_item" "$conf" || fail "FilePos is not $second_item: $(cat "$conf")"
grep -qx 'StartUp=1' "$conf" || fail "the stored StartUp changed: $(cat "$conf")"
echo "hand_over: the running copy switched to the deck of the second start"

# Prints the progress window: a top-level window of the program's name,
# larger than Qt's hidden helper window of that name (xdotool does not see
# it: its name comes without the program's class).
progress_window() {
  local id
  for ((i = 0; i < 100; i++)); do
    id=$(xwininfo -root -children |
      awk '/"ZA zuv Ozorede": \("ankifuda"/ { split($(NF - 1), size, "x"); if (size[1] > 10) { print $1; exit } }')
    if [[ -n $id ]]; then
      printf '%d\n' "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# A conversion that runs long enough to show its progress window: a sparse
# archive of 1 GiB.
sed -i 's/^FilePos=.*/FilePos=9/' "$conf"
truncate -s 1G big.lzh
start_on words.txt
xdotool key --clearmodifiers ctrl+shift+c
convert=$(wait_for_window 'ファイル相互変換－非公開版' 10) || fail "no conversion dialog"
[[ -n $convert ]] || fail "no conversion dialog"
xdotool windowfocus --sync "$convert"
xdotool type --delay 5 "$work/decks/big.lzh"
xdotool key --clearmodifiers Tab Tab
xdotool type --delay 5 pw
xdotool key --clearmodifiers Return
progress=$(progress_window) || fail "no progress window; $(e2e_windows)"

hand_over 単語.txt
# The window came forward under the dialogs, which stay over it.
sleep 0.5
stacked_above "$convert" "$window" || fail "the window came over the conversion dialog"
stacked_above "$progress" "$convert" || fail "the conversion dialog came over its progress window"

# Stop the conversion, then close its dialog: only now is the deck shown.
xdotool windowfocus --sync "$progress"
xdotool key --clearmodifiers Escape
for ((i = 0; i < 100; i++)); do
  grep -q 'IsViewable' < <(xwininfo -id "$progress" 2>/dev/null) || break
  sleep 0.1
done
((i < 100)) || fail "the progress window did not go"
xdotool windowfocus --sync "$convert"
xdotool key --clearmodifiers Escape
wait_for_focus "the window did not get the focus back"
step_and_quit
grep -qx "FileName=$work/decks/other/単語.txt" "$conf" ||
  fail "the deck handed over during the conversion was lost: $(cat "$conf")"
grep -qx "FilePos=$second_item" "$conf" || fail "FilePos is not $second_item: $(cat "$conf")"
echo "hand_over: a deck handed over during a conversion was shown once its dialog closed"

# Decks whose reading would wait, handed over: the running copy refuses them
# and goes on answering. A FIFO whose writer never writes; as root, with no
# kernel message waiting to be read (reading one would take it from the
# system's log), the kernel's messages, a file only in name.
mkfifo other/waiting.txt
exec {writer}<>other/waiting.txt
waiting=(waiting.txt)
if [[ -r /proc/kmsg ]] && ! read -r -t 0 </proc/kmsg; then
  waiting+=(/proc/kmsg)
fi
start_on words.txt
for deck in "${waiting[@]}"; do
  hand_over "$deck"
done
hand_over 単語.txt
xdotool key --clearmodifiers Escape
e2e_expect_exit "$first" 30
exec {writer}>&-
grep -qx "FileName=$work/decks/other/単語.txt" "$conf" ||
  fail "the running copy stopped answering after ${waiting[*]}: $(cat "$conf")"
echo "hand_over: the running copy refused ${waiting[*]} and went on answering"

# As root: the kernel's messages as the deck of the first start. The window
# comes up and says why the deck is not shown; SIGTERM still ends it.
if [[ ${waiting[*]} == *kmsg* ]] && ! read -r -t 0 </proc/kmsg; then
  e2e_start "$program" /proc/kmsg
  first=$pid
  wait_for_window 'アンキフダ' 30 >/dev/null || fail "no window for /proc/kmsg within 30 s"
  kill -TERM "$first"
  e2e_expect_exit "$first" 30
  grep -qx "FileName=/proc/kmsg" "$conf" || fail "/proc/kmsg was not the deck: $(cat "$conf")"
  echo "hand_over: /proc/kmsg as the deck: the window came up and SIGTERM ended it"
fi
