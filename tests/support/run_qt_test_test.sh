#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# run_qt_test.sh on a Qt Test program told what to pass, skip and fail: it
# ends with 77 (skipped) only when the program passed and no test function,
# nor row of one, passed; with the program's own status otherwise.
#
# usage: run_qt_test_test.sh RUN_QT_TEST OUTCOMES_PROGRAM
set -uo pipefail
run_qt_test=$1 program=$2
failures=0

# outcomes | status expected
cases=(
  "|0"
  "first=skip|0"
  "second/a=skip|0"
  "first=skip second/a=skip second/b=skip|77"
  "initTestCase=skip|77"
  "first=fail|1"
  "first=fail second/a=skip second/b=skip|1"
  "first=skip second/a=skip second/b=fail|1"
)
for entry in "${cases[@]}"; do
  outcomes=${entry%|*} expected=${entry##*|}
  status=0
  OUTCOMES=$outcomes "$run_qt_test" "$program" >/dev/null 2>&1 || status=$?
  if ((status != expected)); then
    echo "run_qt_test_test: OUTCOMES=\"$outcomes\": status $status, not $expected" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) && echo "run_qt_test_test: every case ended as expected"
((failures == 0))
