#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started where no session bus is named: it must leave no
# bus behind (dbus-launch would start one that outlives the program), and
# where dbus-launch left a bus on the display earlier it starts no other.
#
# usage: session_bus.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
if ! command -v dbus-launch >/dev/null; then
  echo "session_bus: no dbus-launch here: nothing could start a bus" >&2
  exit 77
fi
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# What this test starts carries a mark in its environment, and so does
# whatever that starts in turn, even once it has left its parent.
export ANKIFUDA_E2E_RUN=$work

# The D-Bus processes this test started, by process id.
bus_processes() {
  local p
  for p in $(pgrep -x dbus-launch) $(pgrep -x dbus-daemon); do
    if grep -qx "ANKIFUDA_E2E_RUN=$work" < <(tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null); then
      echo "$p"
    fi
  done | sort -n | paste -sd ' '
}

# Starts the program without a bus named, waits for its window, opens and
# closes the file dialog of "&V" (which may look for the desktop's portal)
# and quits.
start_and_quit() {
  e2e_start env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR "$program"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+v
  dialog=$(wait_for_window 'アンキフダ用ファイル' 15) || fail "no file dialog within 15 s"
  xdotool windowfocus --sync "$dialog"
  xdotool key --clearmodifiers Escape
  sleep 0.5
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$pid" 30
}

# Ends the buses of this display, and fails when one is there that
# should not be.
expect_buses() {
  local expected=$1 left
  left=$(bus_processes)
  if [[ $left != "$expected" ]]; then
    # shellcheck disable=SC2086 # a list of process ids
    kill $left 2>/dev/null || true
    fail "D-Bus processes on the display after the program ended: \"$left\", expected \"$expected\""
  fi
}

start_and_quit
sleep 1 # dbus-launch forks its bus away from the program
expect_buses ""
echo "session_bus: no bus named, none left behind"

machine=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id)
launched=$(env -u DBUS_SESSION_BUS_ADDRESS dbus-launch --autolaunch="$machine" --sh-syntax)
earlier=$(bus_processes)
[[ -n $earlier ]] || fail "dbus-launch left no bus on the display: $launched"
start_and_quit
sleep 1
expect_buses "$earlier"
# shellcheck disable=SC2086 # a list of process ids
kill $earlier
echo "session_bus: the bus dbus-launch left on the display is the only one"
