#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland itself, with no X server at all: under a headless
# compositor of the test's own it paints its first card, and a second start
# from another folder hands its deck over to the running copy, which then
# keeps it when it is told to end.
# Ends with status 77 (skipped) when the compositor is not installed.
#
# usage: wayland.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in weston weston-screenshooter convert; do
  command -v "$tool" >/dev/null || {
    echo "wayland: SKIPPED: no $tool (Debian weston, imagemagick)" >&2
    exit 77
  }
done
source "$here/session.sh"

work=$(mktemp -d)
trap e2e_end EXIT
unset DISPLAY
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=ankifuda-test-$$
conf="$XDG_CONFIG_HOME/Sazanka/ZA zuv Ozorede.conf"
mkdir -p "$work/decks/other" "$work/shots"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$2" "$work/decks/define.txt"
printf '; two words\r\n「雨」が降る\r\n「風」が吹く\r\n' >"$work/decks/other/単語.txt"
cd "$work/decks"

# The pixman renderer draws the screen into memory, and --debug lets the
# screenshooter read it.
e2e_start weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug --log="$work/weston.log"
for ((i = 0; i < 100; i++)); do
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break
  sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "weston did not start: $(cat "$work/weston.log")"

# Prints how many pixels of the screen have the item number's green, the
# background no other window shows.
number_pixels() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
  convert "$work"/shots/*.png -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
    -format '%[fx:round(mean*w*h)]' info:
}

e2e_start "$program" 2>"$work/program.log"
first=$pid
painted=0
for ((i = 0; i < 60; i++)); do
  kill -0 "$first" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
  painted=$(number_pixels) || painted=0
  ((painted > 100)) && break
  sleep 0.5
done
((painted > 100)) || fail "no card was painted within 30 s: $(cat "$work/program.log")"

# A second start from another folder hands its deck over and ends at once.
(cd other && exec "$program" 単語.txt 2>"$work/second.log") &
second=$!
e2e_started+=("$second")
status=0
wait_for_exit "$second" 15 || status=$?
((status == 0)) || fail "the second start ended with status $status: $(cat "$work/second.log")"
kill -0 "$first" 2>/dev/null || fail "the running copy ended"
sleep 0.5
# Told to end, the running copy keeps the deck it was handed.
kill -TERM "$first"
status=0
wait_for_exit "$first" 30 || status=$?
((status == 0)) || fail "the running copy ended with status $status: $(cat "$work/program.log")"
grep -qx "FileName=$work/decks/other/単語.txt" "$conf" ||
  fail "the deck handed over is not the one kept: $(cat "$conf")"
echo "wayland: the first card painted ($painted green pixels), the deck handed over"
