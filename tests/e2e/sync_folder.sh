#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two installations of the real program, machines A and B, each with a home
# of its own, keep their reviews in step through a sync folder:
#   - carried by two Syncthing daemons (homes of their own, loopback only, no
#     discovery, relays or NAT), then
#   - by git (commit, pull, merge, push through a bare repository).
# A reviews three items on day 0 and fails one; on day 1 B opens the deck and
# shows A's failed item first, and B's store counts A's reviews. Both then
# study while the transport is stopped, and A takes its last review back
# (Ctrl+Z); once it runs again, each review of both that stands is on both
# exactly once, the one taken back on neither, and both hold the same memory
# of every item.
#
# usage: sync_folder.sh PROGRAM SAMPLE_DECK
set -euo pipefail
source "$(dirname "$0")/session.sh"
for tool in syncthing git sqlite3 curl; do
  command -v "$tool" >/dev/null || { echo "sync_folder: skipped, no $tool (scripts/setup)"; exit 77; }
done
e2e_begin "$2"
export TZ=Asia/Tokyo
program=$1

day() { date -d "2026-03-0$((2 + $1)) 10:00 +0900" +%s%3N; }

# usage: machine ROOT NAME: a home, a program copy (its check file goes
# beside it), the deck and settings with items due first and the sync folder.
machine() {
  local home=$1/$2
  mkdir -p "$home/prog" "$home/decks" "$home/config/Sazanka" "$home/data" "$home/sync"
  cp "$program" "$home/prog/ankifuda"
  printf '%s\n' '一の答えは「いち」' '二の答えは「に」' '三の答えは「さん」' '四の答えは「よん」' \
    >"$home/decks/define.txt"
  # The notice of due items first was seen at an earlier start.
  printf '[Option]\nDueFirst=1\nDueFirstTold=1\nSyncFolder=%s\n' "$home/sync" >"$home/config/Sazanka/ZA zuv Ozorede.conf"
}

store_of() { find "$1/data" -name reviews.sqlite | head -n 1; }
reviews_in() {
  local store
  store=$(store_of "$1")
  [[ -n $store ]] && sqlite3 "$store" 'SELECT count(*) FROM review' 2>/dev/null || echo 0
}

# usage: study HOME DAY WAIT_FOR KEY...: runs the program of HOME on the
# day; waits until its store holds WAIT_FOR reviews (none: -), presses the
# keys and Esc.
study() {
  local home=$1 ms tries
  ms=$(day "$2")
  local wanted=$3
  shift 3
  export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
  cd "$home/decks"
  e2e_start env ANKIFUDA_CLOCK_START="$ms" "$home/prog/ankifuda"
  window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
  [[ -n $window ]] || fail "no window \"アンキフダ\""
  if [[ $wanted != - ]]; then
    for ((tries = 0; tries < 300; tries++)); do
      [[ $(reviews_in "$home") == "$wanted" ]] && break
      sleep 0.1
    done
    [[ $(reviews_in "$home") == "$wanted" ]] ||
      fail "$home holds $(reviews_in "$home") reviews, not $wanted, 30 s after it started"
  fi
  e2e_keys_then_quit "$window" 0.3 "$@"
}

# The memory of every item, and the reviews, as each machine's store holds them.
memory_of() {
  sqlite3 "$(store_of "$1")" 'SELECT length, hash, stability, difficulty, state, due_ms, last_ms,
    reps, lapses FROM item ORDER BY length, hash'
}
keys_of() {
  sqlite3 "$(store_of "$1")" "SELECT machine || ':' || seq FROM review_origin ORDER BY 1"
}

# usage: wait_same FILE_A FILE_B: both logs alike on both sides.
wait_same() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    if [[ -f $1 && -f $2 ]] && cmp -s "$1" "$2"; then
      return 0
    fi
    sleep 0.1
  done
  fail "$2 is not a copy of $1 after 60 s"
}
# The reviews a log holds that stand: its review lines less those its
# withdrawals take back.
standing_in() {
  awk -F'\t' '/^#/ { next } $2 == "withdraw" { w++; next } { r++ } END { print r - w }' "$1"
}
# This machine's own log: named by the id kept beside its store.
log_of() { echo "$1/sync/reviews-$(cat "$(dirname "$(store_of "$1")")/machine-id").log"; }

# --- Syncthing ---------------------------------------------------------------
# The first of four free ports in a row on loopback.
st_port() {
  local port tries offset taken
  for ((tries = 0; tries < 50; tries++)); do
    port=$((20000 + RANDOM % 20000))
    taken=0
    for offset in 0 1 2 3; do
      if (exec 3<>"/dev/tcp/127.0.0.1/$((port + offset))") 2>/dev/null; then
        taken=1
      fi
    done
    ((taken)) || { echo "$port"; return 0; }
  done
  fail "no four free ports in a row on 127.0.0.1"
}
st_pids=()
# usage: st_config HOME PORT GUI_PORT KEY OTHER_ID OTHER_PORT FOLDER
st_config() {
  local version me
  version=$(sed -n 's/.*<configuration version="\([0-9]*\)".*/\1/p' "$1/config.xml")
  me=$(cat "$1/id")
  mkdir -p "$7/.stfolder"
  cat >"$1/config.xml" <<XML
<configuration version="$version">
    <folder id="reviews" label="reviews" path="$7" type="sendreceive" rescanIntervalS="2" fsWatcherEnabled="true" fsWatcherDelayS="1">
        <device id="$me"></device>
        <device id="$5"></device>
    </folder>
    <device id="$me" name="me"><address>dynamic</address></device>
    <device id="$5" name="other"><address>tcp://127.0.0.1:$6</address></device>
    <gui enabled="true" tls="false"><address>127.0.0.1:$3</address><apikey>$4</apikey></gui>
    <options>
        <listenAddress>tcp://127.0.0.1:$2</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
    </options>
</configuration>
XML
}
syncthing_begin() {
  local side
  st_key=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
  for side in a b; do
    STNODEFAULTFOLDER=1 syncthing generate --home="$root/st-$side" --no-default-folder \
      >"$root/st-$side.out" 2>&1 || fail "syncthing generate: $(cat "$root/st-$side.out")"
    sed -n 's/.*Device ID: //p' "$root/st-$side.out" >"$root/st-$side/id"
    [[ -s $root/st-$side/id ]] || fail "syncthing made no device id"
  done
  st_a=$(st_port) st_b=$((st_a + 1)) gui_a=$((st_a + 2)) gui_b=$((st_a + 3))
  st_config "$root/st-a" "$st_a" "$gui_a" "$st_key" "$(cat "$root/st-b/id")" "$st_b" "$root/a/sync"
  st_config "$root/st-b" "$st_b" "$gui_b" "$st_key" "$(cat "$root/st-a/id")" "$st_a" "$root/b/sync"
  syncthing_resume
}
syncthing_resume() {
  local side gui
  st_pids=()
  for side in a b; do
    gui=$gui_a
    [[ $side == b ]] && gui=$gui_b
    STNODEFAULTFOLDER=1 e2e_start syncthing serve --home="$root/st-$side" --no-browser \
      --no-restart --no-upgrade --gui-address="127.0.0.1:$gui" --gui-apikey="$st_key" \
      --logfile="$root/st-$side/log"
    st_pids+=("$pid")
  done
  for gui in "$gui_a" "$gui_b"; do
    for ((tries = 0; tries < 300; tries++)); do
      curl -sf -H "X-API-Key: $st_key" "http://127.0.0.1:$gui/rest/system/ping" >/dev/null && break
      sleep 0.1
    done
  done
}
syncthing_pause() {
  local p
  for p in "${st_pids[@]}"; do
    kill "$p" 2>/dev/null || true
    wait_for_exit "$p" 30 || true
  done
}
syncthing_end() { syncthing_pause; }

# --- git ---------------------------------------------------------------------
git_run() { git -C "$1" -c user.name=e2e -c user.email=e2e@localhost "${@:2}"; }
git_begin() {
  git init -q --bare "$root/origin.git"
  for side in a b; do
    rm -rf "$root/$side/sync"
    git clone -q "$root/origin.git" "$root/$side/sync" 2>/dev/null
  done
}
# Commits a side's log, takes the other's changes (a merge) and hands its own on.
git_send() {
  git_run "$1" add -A
  git_run "$1" commit -qm "reviews" || true
  if git_run "$1" ls-remote --exit-code -q origin main >/dev/null; then
    git_run "$1" pull -q --no-rebase --no-edit origin main
  fi
  git_run "$1" push -q origin HEAD:refs/heads/main
}
git_take() {
  git_run "$1" pull -q --no-rebase --no-edit origin main
}

# --- the scenario ------------------------------------------------------------
scenario() {
  local transport=$1 own_a own_b check total
  root=$work/$transport
  machine "$root" a
  machine "$root" b
  "${transport}_begin"

  # Day 0: A reviews three items, the second failed (uncovered, marked).
  study "$root/a" 0 - period Return period b Return period Return
  [[ $(reviews_in "$root/a") == 3 ]] || fail "A recorded $(reviews_in "$root/a") reviews, not 3"
  own_a=$(log_of "$root/a")
  [[ -s $own_a ]] || fail "A wrote no log in its sync folder: $(ls -a "$root/a/sync")"
  if [[ $transport == git ]]; then
    git_send "$root/a/sync"
    git_take "$root/b/sync"
  fi
  wait_same "$own_a" "$root/b/sync/$(basename "$own_a")"

  # Day 1: B reads A's reviews behind its window, then opens the deck with
  # A's failed item first and marks it: its check file holds that item. It
  # was the one item due, so the card says under the path that today's
  # reviews are done.
  study "$root/b" 1 3
  study "$root/b" 1 - period b Return
  check=$(find "$root/b/prog" -name 'CK*.TXT' | head -n 1)
  [[ -s $check ]] || fail "B wrote no check file: $(ls "$root/b/prog")"
  grep -qF '二の答えは「に」' "$check" || fail "B did not show A's failed item first: $(cat "$check")"
  [[ $(grep -c 'の答え' "$check") == 1 ]] || fail "B's check file holds more: $(cat "$check")"
  [[ $(reviews_in "$root/b") == 4 ]] || fail "B's store holds $(reviews_in "$root/b") reviews, not 4"

  # Day 2: both study apart.
  if [[ $transport == syncthing ]]; then
    own_b=$(log_of "$root/b")
    wait_same "$own_b" "$root/a/sync/$(basename "$own_b")"
    syncthing_pause
  fi
  study "$root/a" 2 - period Return period b Return ctrl+z
  [[ $(grep -c $'^[0-9]*\twithdraw\t' "$own_a") == 1 ]] ||
    fail "$transport: A's log holds no withdrawal of the review taken back: $(cat "$own_a")"
  study "$root/b" 2 - period Return period Return period Return
  own_b=$(log_of "$root/b")
  if [[ $transport == syncthing ]]; then
    syncthing_resume
  else
    git_send "$root/a/sync"
    git_send "$root/b/sync"
    git_take "$root/a/sync"
  fi
  wait_same "$own_a" "$root/b/sync/$(basename "$own_a")"
  wait_same "$own_b" "$root/a/sync/$(basename "$own_b")"

  # Day 3: each reads the other's; all reviews of both are on both, once.
  total=$(($(standing_in "$own_a") + $(standing_in "$own_b")))
  study "$root/a" 3 "$total"
  study "$root/b" 3 "$total"
  [[ $(keys_of "$root/a") == "$(keys_of "$root/b")" ]] ||
    fail "$transport: the machines hold different reviews"
  [[ $(keys_of "$root/a" | sort -u | wc -l) == "$total" ]] ||
    fail "$transport: a review is missing or doubled"
  [[ $(memory_of "$root/a") == "$(memory_of "$root/b")" ]] ||
    fail "$transport: the machines differ in memory: $(diff <(memory_of "$root/a") <(memory_of "$root/b"))"
  if [[ $transport == syncthing ]]; then
    syncthing_end
  fi
  echo "sync_folder: $transport carried $total reviews; both machines hold the same memory"
}

scenario syncthing
scenario git
