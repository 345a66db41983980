#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The card window as a screen reader finds it, through AT-SPI on a session
# bus and an accessibility bus of the test's own: every button and check box
# is named by its tooltip and its key, and the card's text is read with its
# hidden words as hidden, never their text, until they are shown.
# Ends with status 77 (skipped) when the accessibility bus is not there.
#
# usage: accessibility.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
skip() {
  echo "accessibility: SKIPPED: $*" >&2
  exit 77
}
command -v dbus-daemon >/dev/null || skip "no dbus-daemon (Debian dbus)"
[[ -x $launcher ]] || skip "no $launcher (Debian at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (Debian python3-pyatspi)"

source "$here/session.sh"
e2e_begin "$2"

# The buses, each in a process group of its own, ended with the test with
# everything they started (the accessibility bus and its registry).
bus_groups=()
end_buses() {
  e2e_end
  local group
  for group in "${bus_groups[@]}"; do
    kill -TERM -- "-$group" 2>/dev/null || true
  done
  sleep 0.2
  for group in "${bus_groups[@]}"; do
    kill -KILL -- "-$group" 2>/dev/null || true
  done
}
trap end_buses EXIT
setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
bus_groups+=("$!")
for ((i = 0; i < 50; i++)); do
  [[ -s $work/bus ]] && break
  sleep 0.1
done
[[ -s $work/bus ]] || skip "the session bus did not start: $(cat "$work/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
unset AT_SPI_BUS_ADDRESS
setsid "$launcher" --launch-immediately 2>"$work/launcher.log" &
bus_groups+=("$!")
for ((i = 0; i < 50; i++)); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1 || skip "the accessibility bus did not start: $(cat "$work/launcher.log")"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 e2e_start "$program"
window=$(wait_for_window 'アンキフダ' 30) || fail "no window within 30 s"

read_card() {
  /usr/bin/python3 "$here/accessible_card.py" 'ZA zuv Ozorede' 20 >"$work/read" ||
    fail "the window could not be read through AT-SPI"
  card=$(sed -n 's/^card\t//p' "$work/read")
}
read_card
buttons=$(grep -c '^button' "$work/read") || true
((buttons == 16)) || fail "$buttons buttons and check boxes instead of 16: $(cat "$work/read")"
while IFS=$'\t' read -r kind name; do
  [[ $kind != button || $name =~ ^[^[:space:]].*\ \(.\)$ ]] ||
    fail "a button is not named by its tooltip and its key: \"$name\""
done <"$work/read"
grep -qxP 'button\t次の項目の表示 \(>\)' "$work/read" || fail "next is not named: $(cat "$work/read")"
grep -qxP 'button\t自動手動の切替 \(J\)' "$work/read" ||
  fail "the check box of automatic display is not named: $(cat "$work/read")"

# The first item of the sample deck: 日本でいちばん高い山は「富士山」で、...
[[ $card == '日本でいちばん高い山は 伏せ字 で、標高は3776メートルです。' ]] ||
  fail "the card reads: $card"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers n
sleep 0.5
read_card
[[ $card == '日本でいちばん高い山は富士山で、標高は3776メートルです。' ]] ||
  fail "the card shown with its hidden word reads: $card"
echo "accessibility: 16 named buttons, the card read with its hidden word as hidden"
