# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server, a scratch folder with
# a settings folder of its own and a copy of the sample deck as define.txt
# (the current folder from then on), and a cleanup that ends what the test
# started.
e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_here/../../scripts/lib/xvfb.sh"
source "$e2e_here/deck_offsets.sh"

e2e_started=() # processes to end if the test stops early

fail() {
  echo "$(basename "$0" .sh): $*" >&2
  exit 1
}

# usage: e2e_begin SAMPLE_DECK; sets work, conf and the deck copy.
e2e_begin() {
  work=$(mktemp -d)
  xvfb_start
  trap e2e_end EXIT
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
  conf="$XDG_CONFIG_HOME/Sazanka/ZA zuv Ozorede.conf"
  mkdir -p "$work/decks"
  cp "$1" "$work/decks/define.txt"
  cd "$work/decks"
}

# Runs a command in the background, to be ended with the test; sets pid.
e2e_start() {
  "$@" &
  pid=$!
  e2e_started+=("$pid")
}

# usage: e2e_start_three_steps COMMAND...; starts the program (COMMAND) on
# define.txt, waits for its window and presses Enter three times, so that it
# shows the fourth item; sets pid and window.
e2e_start_three_steps() {
  e2e_start "$@"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  [[ -n $window ]] || fail "no window \"アンキフダ\""
  xdotool windowfocus --sync "$window"
  for _ in 1 2 3; do
    xdotool key --clearmodifiers Return
    sleep 0.3
  done
}

# Fails unless the settings file remembers define.txt, at offset expected.
e2e_expect_stored() {
  local expected=$1
  [[ -f $conf ]] || fail "no settings file at $conf"
  grep -qx 'FileName=define.txt' "$conf" || fail "FileName is not define.txt: $(cat "$conf")"
  grep -qx "FilePos=$expected" "$conf" || fail "FilePos is not $expected: $(cat "$conf")"
}

# usage: e2e_expect_status PID SECONDS STATUS; waits at most seconds for the
# process pid to end; fails unless it ended with status.
e2e_expect_status() {
  local pid=$1 seconds=$2 expected=$3 status=0
  wait_for_exit "$pid" "$seconds" || status=$?
  ((status != 124)) || fail "process $pid was still running after $seconds s;" \
    "$(e2e_windows)"
  local kept=()
  for p in "${e2e_started[@]}"; do
    [[ $p == "$pid" ]] || kept+=("$p")
  done
  e2e_started=("${kept[@]}")
  ((status == expected)) || fail "process $pid ended with status $status, not $expected"
}

# Waits at most seconds for the process pid to end; fails unless it ended
# with status 0.
e2e_expect_exit() {
  e2e_expect_status "$1" "$2" 0
}

# Presses keys, pause seconds apart, in the window with the keyboard focus
# of the program started last ($pid), then Esc, and expects it to end well.
#   e2e_keys_then_quit <window> <pause> <key>...
e2e_keys_then_quit() {
  local window=$1 pause=$2 key
  shift 2
  xdotool windowfocus --sync "$window"
  sleep "$pause"
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep "$pause"
  done
  xdotool key --clearmodifiers Escape
  e2e_expect_exit "$pid" 30
}

# The window that has the keyboard focus and the windows on show, by name:
# what a key press went to when a test did not get the answer it expected.
e2e_windows() {
  local focused names
  focused=$(xdotool getwindowfocus getwindowname 2>/dev/null) || focused="(none)"
  names=$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | paste -sd '|') || true
  echo "focus on \"$focused\"; windows on show: ${names:-(none)}"
}

# Puts a stand-in for the desktop's program for documents (xdg-open) first
# on the PATH: it writes what it is given, an argument a line, to
# $work/handed-over.
e2e_stand_in_desktop() {
  mkdir -p "$work/bin"
  cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >"$work/handed-over"
STUB
  chmod +x "$work/bin/xdg-open"
  export PATH=$work/bin:$PATH
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
}

e2e_end() {
  local p tries
  for p in "${e2e_started[@]}"; do
    kill "$p" 2>/dev/null || true
    kill -CONT "$p" 2>/dev/null || true # one a test stopped hears it then
  done
  # What does not end when asked (a program stuck in a read) is ended.
  for p in "${e2e_started[@]}"; do
    for ((tries = 0; tries < 50; tries++)); do
      kill -0 "$p" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$p" 2>/dev/null || true
  done
  cd /
  xvfb_stop
  [[ -n ${work:-} ]] && rm -rf "$work"
  return 0
}
