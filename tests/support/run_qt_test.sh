#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program and ends with its status, but with 77 (skipped, to
# CTest) when it passed without one test function having run: every function
# it ran, or every row of one, skipped. initTestCase and cleanupTestCase pass
# in every program and do not count. A program where some functions skip and
# others pass has passed.
#
# usage: run_qt_test.sh PROGRAM [ARGUMENT...]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" | tee "$log"
status=${PIPESTATUS[0]}
# Counted rather than looked for with grep -q: a reader that stops early
# would end the writer with SIGPIPE, which pipefail counts as a failure.
passed=$(grep -E '^PASS   : ' "$log" | grep -cvE '::(initTestCase|cleanupTestCase)\(\)$')
if ((status == 0)) && grep -q '^SKIP   : ' "$log" && ((passed == 0)); then
  echo "run_qt_test: every test function skipped"
  exit 77
fi
exit "$status"
