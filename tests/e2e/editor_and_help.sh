#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's ways out to the help and the editor: F1 opens the help
# file beside the program; the context menu starts the editor alone; "&G"
# starts it on the file chosen in the file dialog, as one argument. Without
# the default editor on the system, the desktop's program takes the deck.
#
# usage: editor_and_help.sh PROGRAM SAMPLE_DECK
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

# An editor that notes how it was started.
editor=$work/editor
calls=$work/editor-calls
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >>"%s"\n' "$calls" >"$editor"
chmod +x "$editor"
mkdir -p "$(dirname "$conf")"
printf '[Option]\nEditor=%s\n' "$editor" >"$conf"
notes="$work/decks/notes;\$(date).txt"
: >"$notes"

wait_for_calls() {
  local expected=$1
  for _ in $(seq 100); do
    [[ -f $calls && $(cat "$calls") == "$expected" ]] && return 0
    sleep 0.1
  done
  fail "the editor was not started as expected: $(cat "$calls" 2>/dev/null)"
}

e2e_start "$program"
window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
xdotool windowfocus --sync "$window"

xdotool key --clearmodifiers F1
help=$(wait_for_window 'アンキフダ ヘルプ' 30) || fail "F1 opened no help window"
[[ -n $help ]] || fail "F1 opened no help window"

# The context menu's first command: the editor, without a file.
xdotool windowfocus --sync "$window"
# The help window stands over the left half of the card; click the right half.
xdotool mousemove --window "$window" 500 300 click 3
sleep 0.5
xdotool key --clearmodifiers Down Return
wait_for_calls "0"

# "&G": the chosen file goes to the editor as it is, shell characters and all.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+g
dialog=$(wait_for_window '編集するファイル' 30) || fail "\"&G\" showed no file dialog"
[[ -n $dialog ]] || fail "\"&G\" showed no file dialog"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$notes"
xdotool key --clearmodifiers Return
wait_for_calls "$(printf '0\n1\n%s' "$notes")"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
echo "editor_and_help: help shown, editor started alone and on $notes"

# --- Second run, with the editor of a fresh start, notepad.exe, which this
# system lacks: the context menu's editor hands the shown deck to the
# desktop's program for text files (a stand-in xdg-open notes what it was
# given), and the setting stays as it was.
e2e_stand_in_desktop
if command -v notepad.exe >/dev/null; then fail "this system has a notepad.exe"; fi
printf '[Option]\n' >"$conf"

e2e_start "$program"
window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 500 300 click 3
sleep 0.5
xdotool key --clearmodifiers Down Return
for _ in $(seq 100); do
  [[ -s $work/handed-over ]] && break
  sleep 0.1
done
grep -q "$work/decks/define.txt\$" "$work/handed-over" 2>/dev/null ||
  fail "the deck did not go to the desktop's program: $(cat "$work/handed-over" 2>/dev/null)"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
if grep -q '^Editor=' "$conf" && ! grep -qx 'Editor=notepad.exe' "$conf"; then
  fail "the Editor setting changed: $(cat "$conf")"
fi
echo "editor_and_help: without notepad.exe the desktop's program took the deck"
