#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer of missing packages as a user who is not root: with sudo it
# installs through sudo; without sudo it names the packages, says how to
# install them and fails with 1, running nothing.
#
# usage: packages_without_sudo.sh PACKAGES_SH
set -euo pipefail
packages_sh=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "packages_without_sudo: $*" >&2
  exit 1
}

# A PATH with the tools the installer reads, a user who is not root, and an
# apt-get and a sudo that only write down how they were called.
mkdir "$work/bin"
ln -s "$(command -v dpkg-query)" "$(command -v grep)" "$(command -v env)" "$work/bin/"
printf '#!/bin/sh\n[ "$1" = -u ] && echo 1000\n' >"$work/bin/id"
printf '#!/bin/sh\necho "$0 $*" >>"%s/calls"\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/id" "$work/bin/apt-get"
missing=ankifuda-no-such-package

# usage: install: runs the installer on the missing package; sets status and said.
install() {
  status=0
  said=$(PATH=$work/bin "$BASH" -c 'source "$1" && install_missing_packages "$2"' \
    install "$packages_sh" "$missing" 2>&1) || status=$?
}

install
((status == 1)) || fail "without sudo: status $status, not 1: $said"
[[ $said == *"missing: $missing"* && $said == *"install them as root"* ]] ||
  fail "without sudo, the message does not say what to do: $said"
[[ ! -e $work/calls ]] || fail "without sudo, it ran: $(cat "$work/calls")"

cp "$work/bin/apt-get" "$work/bin/sudo"
chmod +x "$work/bin/sudo"
install
((status == 0)) || fail "with sudo: status $status: $said"
grep -q "/sudo env DEBIAN_FRONTEND=noninteractive apt-get install .* $missing\$" "$work/calls" ||
  fail "with sudo, it did not install through sudo: $(cat "$work/calls")"
echo "packages_without_sudo: without sudo it says what to do; with sudo it installs through it"
