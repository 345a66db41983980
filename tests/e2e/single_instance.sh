#!/usr/bin/env bash
# Two real starts of the program on one display: the second brings the first
# to the front and ends at once, and leaves the settings as they were.
#
# usage: single_instance.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# A store with one option in it, so that any write shows.
mkdir -p "$(dirname "$conf")"
printf '[Option]\nSapn=5\n' >"$conf"

e2e_start "$program"
first=$pid
window=$(wait_for_window 'アンキフダ' 30) || fail "the first start shows no window within 30 s"
[[ -n $window ]] || fail "the first start shows no window"

# Another window on top of it, holding the focus.
e2e_start xmessage -title cover -geometry 600x400+0+0 "another program"
cover_window=$(wait_for_window cover 10) || fail "the covering window did not appear"
xdotool windowfocus --sync "$cover_window"
stacked_above "$cover_window" "$window" || fail "the covering window is not on top"

before=$(stat -c '%s %y' "$conf" && sha256sum <"$conf")
e2e_start "$program"
e2e_expect_exit "$pid" 15
after=$(stat -c '%s %y' "$conf" && sha256sum <"$conf")
[[ $before == "$after" ]] || fail "the second start changed the settings: $(cat "$conf")"
kill -0 "$first" 2>/dev/null || fail "the first start ended"

# The first comes to the front and takes the focus (it may take a moment).
for ((i = 0; i < 100; i++)); do
  window=$(xdotool search --onlyvisible --name '^アンキフダ$' | head -n 1) || true
  if [[ -n $window ]] && stacked_above "$window" "$cover_window" &&
    [[ $(xdotool getwindowfocus) == "$window" ]]; then
    break
  fi
  sleep 0.1
done
((i < 100)) || fail "the running copy did not come to the front with the focus"

# The first still quits normally, and only now is the store written.
xdotool key --clearmodifiers Escape
e2e_expect_exit "$first" 30
grep -qx 'FileName=define.txt' "$conf" || fail "the first start did not store FileName: $(cat "$conf")"
echo "single_instance: the second start ended at once and brought the first to the front"
