#!/usr/bin/env bash
# Decks named on the command line: a first start opens a deck given by a
# relative path; a second start from another folder hands its deck to the
# running copy, which switches to it from its first item and comes to the
# front; the second ends at once. Quitting remembers the deck handed over.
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

(cd other && exec "$program" 単語.txt) &
second=$!
e2e_started+=("$second")
e2e_expect_exit "$second" 15
kill -0 "$first" 2>/dev/null || fail "the first start ended"

for ((i = 0; i < 100; i++)); do
  [[ $(xdotool getwindowfocus) == "$window" ]] && break
  sleep 0.1
done
((i < 100)) || fail "the running copy did not come to the front"

# One step from the first item of the new deck, then quit.
xdotool key --clearmodifiers Return
sleep 0.3
xdotool key --clearmodifiers Escape
e2e_expect_exit "$first" 30
grep -qx "FileName=$work/decks/other/単語.txt" "$conf" ||
  fail "the deck handed over is not remembered: $(cat "$conf")"
second_item=$(item_offset other/単語.txt 2)
grep -qx "FilePos=$second_item" "$conf" || fail "FilePos is not $second_item: $(cat "$conf")"
grep -qx 'StartUp=1' "$conf" || fail "the stored StartUp changed: $(cat "$conf")"
echo "hand_over: the running copy switched to the deck of the second start"
