# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts and the end-to-end tests that drive the real program:
# a private X server on a display nobody else uses, and the waits around it.
# Source it from bash; every wait is bounded.

# Starts Xvfb on a free display (the server picks the number itself, so two
# runs side by side never meet), exports DISPLAY for the xcb platform and
# stops the server when the sourcing script exits.
xvfb_start() {
  local dir
  dir=$(mktemp -d)
  _xvfb_dir=$dir
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    9>"$dir/display" 2>"$dir/log" &
  _xvfb_pid=$!
  local tries=0
  until [[ -s $dir/display ]]; do
    if ! kill -0 "$_xvfb_pid" 2>/dev/null || ((++tries > 100)); then
      echo "xvfb: the X server did not start:" >&2
      cat "$dir/log" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  trap xvfb_stop EXIT
}

xvfb_stop() {
  if [[ -n ${_xvfb_pid:-} ]]; then
    kill "$_xvfb_pid" 2>/dev/null || true
    wait "$_xvfb_pid" 2>/dev/null || true
    _xvfb_pid=
  fi
  [[ -n ${_xvfb_dir:-} ]] && rm -rf "$_xvfb_dir"
  return 0
}

# Prints the ids of the visible windows with exactly this caption, one a
# line. Captions are compared whole, as xdotool prints them: its --name
# pattern does not match captions in every script (a Chinese one never
# matched), nor any but ASCII ones in a locale that is not UTF-8 (LANG unset).
windows_named() {
  local caption=$1 id
  for id in $(xdotool search --onlyvisible --class '.' 2>/dev/null); do
    if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$caption" ]]; then
      echo "$id"
    fi
  done
}

# Prints the id of the visible top-level window with exactly this caption,
# waiting at most seconds for it; fails when it does not appear.
wait_for_window() {
  local caption=$1 seconds=$2 tries ids
  for ((tries = 0; tries <= seconds * 10; tries++)); do
    ids=$(windows_named "$caption")
    if [[ -n $ids ]]; then
      head -n 1 <<<"$ids"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits at most seconds for the child process pid to end and returns its
# exit status; 124 when it is still running.
wait_for_exit() {
  local pid=$1 seconds=$2 tries=0
  while kill -0 "$pid" 2>/dev/null; do
    if ((++tries > seconds * 10)); then
      return 124
    fi
    sleep 0.1
  done
  local status=0
  wait "$pid" || status=$?
  return "$status"
}

# True when window upper is stacked above window lower (xwininfo lists the
# top-level windows from the top down).
stacked_above() {
  local upper=$1 lower=$2 order
  order=$(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ')
  local upper_at lower_at
  upper_at=$(grep -nx "$(printf '0x%x' "$upper")" <<<"$order" | cut -d: -f1)
  lower_at=$(grep -nx "$(printf '0x%x' "$lower")" <<<"$order" | cut -d: -f1)
  [[ -n $upper_at && -n $lower_at ]] && ((upper_at < lower_at))
}
