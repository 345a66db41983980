#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two real starts of the program on one display: the second brings the first
# to the front and ends at once, and leaves the settings as they were. So
# also when the user's runtime folder lies too deep for a socket address to
# name a file in it. A first copy that does not answer (stopped, as a copy
# that hangs is) is never run beside: the second says so and ends with
# status 1.
#
# usage: single_instance.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# A store with one option in it, so that any write shows.
mkdir -p "$(dirname "$conf")"
printf '[Option]\nSapn=5\n' >"$conf"

# The program's windows on show.
card_windows() {
  windows_named 'アンキフダ' | wc -l
}

# Starts the first copy; sets first and window.
start_first() {
  e2e_start "$program"
  first=$pid
  window=$(wait_for_window 'アンキフダ' 30) || fail "the first start shows no window within 30 s"
  [[ -n $window ]] || fail "the first start shows no window"
}

# usage: second_start_comes_forward WHERE; the second start ends at once
# without touching the settings, and the first comes to the front over a
# covering window; then the first quits.
second_start_comes_forward() {
  local where=$1
  start_first
  # Another window on top of it, holding the focus.
  e2e_start xmessage -title cover -geometry 600x400+0+0 "another program"
  local cover=$pid cover_window
  cover_window=$(wait_for_window cover 10) || fail "$where: the covering window did not appear"
  xdotool windowfocus --sync "$cover_window"
  stacked_above "$cover_window" "$window" || fail "$where: the covering window is not on top"

  local before after
  before=$(stat -c '%s %y' "$conf" && sha256sum <"$conf")
  e2e_start "$program"
  e2e_expect_exit "$pid" 15
  after=$(stat -c '%s %y' "$conf" && sha256sum <"$conf")
  [[ $before == "$after" ]] || fail "$where: the second start changed the settings: $(cat "$conf")"
  kill -0 "$first" 2>/dev/null || fail "$where: the first start ended"

  # The first comes to the front and takes the focus (it may take a moment).
  for ((i = 0; i < 100; i++)); do
    window=$(windows_named 'アンキフダ' | head -n 1)
    if [[ -n $window ]] && stacked_above "$window" "$cover_window" &&
      [[ $(xdotool getwindowfocus) == "$window" ]]; then
      break
    fi
    sleep 0.1
  done
  ((i < 100)) || fail "$where: the running copy did not come to the front with the focus"
  (($(card_windows) == 1)) || fail "$where: $(card_windows) copies show a window"

  # The first still quits normally, and only now is the store written.
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$first" 30
  grep -qx 'FileName=define.txt' "$conf" ||
    fail "$where: the first start did not store FileName: $(cat "$conf")"
  kill "$cover" 2>/dev/null || true
  printf '[Option]\nSapn=5\n' >"$conf"
  echo "single_instance: $where: the second start ended at once and brought the first to the front"
}

second_start_comes_forward "runtime folder of the system"

# A runtime folder whose path is longer than a socket address (108 bytes).
runtime="$work/run/$(printf 'x%.0s' {1..120})"
mkdir -p "$runtime"
chmod 700 "$work/run" "$runtime"
XDG_RUNTIME_DIR=$runtime second_start_comes_forward "a runtime folder of ${#runtime} bytes"

# A first copy that does not answer.
start_first
kill -STOP "$first"
cp define.txt other.txt
e2e_start "$program" other.txt
second=$pid
box=$(wait_for_window 'ZA zuv Ozorede' 30) || fail "the second start showed no message"
[[ -n $box ]] || fail "the second start showed no message"
kill -0 "$second" 2>/dev/null || fail "the second start did not wait for its message to be read"
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
e2e_expect_status "$second" 15 1
(($(card_windows) == 1)) || fail "$(card_windows) copies show a window"
kill -CONT "$first"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$first" 30
grep -qx 'FileName=define.txt' "$conf" || fail "the deck of the second start was shown: $(cat "$conf")"
echo "single_instance: a second start told that the first does not answer, and ended with 1"
