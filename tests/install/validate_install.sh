#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR under a prefix with a space in
# it, then checks that the program, its help, the sample deck, the desktop
# entry, the AppStream metadata and the icon are where the desktop looks for
# them, and that desktop-file-validate and appstreamcli accept them.
set -euo pipefail

cmake=$1
build=$2
prefix="/home/learner/My Programs"

destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR="$destdir" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root="$destdir$prefix"

fail() {
  echo "install: $*" >&2
  exit 1
}

for file in bin/ankifuda bin/ankifuda.HLP bin/ankifuda.en.HLP share/ankifuda/define.txt \
            share/applications/jp.sazanka.ankifuda.desktop \
            share/metainfo/jp.sazanka.ankifuda.metainfo.xml \
            share/icons/hicolor/scalable/apps/ankifuda.svg; do
  [[ -f "$root/$file" ]] || fail "missing $prefix/$file"
done
[[ -x "$root/bin/ankifuda" ]] || fail "the program is not executable"
# The study record's module, where the program looks for it from its folder.
find "$root" -path "$root/lib*/ankifuda/ankifuda-statistics.so" | grep -q . ||
  fail "the study record's module is not installed under $prefix/lib"

entry="$root/share/applications/jp.sazanka.ankifuda.desktop"
grep -qx 'Name=Ankifuda' "$entry" || fail "the entry's name is not Ankifuda"
grep -qx 'Name\[ja\]=アンキフダ' "$entry" || fail "the entry's Japanese name is not アンキフダ"
grep -qx 'MimeType=text/plain;' "$entry" || fail "the entry opens no text files"
grep -qx 'Categories=Education;' "$entry" || fail "the entry is not in Education"
grep -qx 'Icon=ankifuda' "$entry" || fail "the entry names another icon"
# The installed program by its full path, quoted for the space, and the file
# it is asked to open.
grep -qxF "Exec=\"$prefix/bin/ankifuda\" %f" "$entry" ||
  fail "Exec does not name the installed program: $(grep '^Exec=' "$entry")"

desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic \
  "$root/share/metainfo/jp.sazanka.ankifuda.metainfo.xml"
appstreamcli validate-tree --no-net "$root"
