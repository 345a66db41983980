#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer of a contrib package: it reads the main archive's address
# from the machine's sources (deb822 or one-line, leaving security out),
# fetches through a private list naming that address and contrib, and
# installs the file fetched; the machine's own sources are never named.
#
# usage: contrib_package.sh CONTRIB_SH
set -euo pipefail
contrib_sh=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "contrib_package: $*" >&2
  exit 1
}

uri_of() { "$BASH" -c 'source "$1" && debian_archive_uri "$2"' uri "$contrib_sh" "$1"; }

# deb822: a security stanza first, then the archive.
mkdir -p "$work/deb822/sources.list.d"
cat >"$work/deb822/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main

Types: deb
# a comment
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
[[ $(uri_of "$work/deb822") == http://mirror.example/debian ]] ||
  fail "deb822: $(uri_of "$work/deb822" || true)"

# One-line, with options in brackets and a security line first.
mkdir -p "$work/oneline/sources.list.d"
cat >"$work/oneline/sources.list" <<'SOURCES'
# deb http://commented.example/debian bookworm main
deb http://security.example/debian-security bookworm-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] https://other.example/debian bookworm main
SOURCES
[[ $(uri_of "$work/oneline") == https://other.example/debian ]] ||
  fail "one-line: $(uri_of "$work/oneline" || true)"

mkdir -p "$work/none/sources.list.d"
! uri_of "$work/none" >/dev/null || fail "no sources gave an address"

# The fetch, with an apt-get that writes down how it was called and what
# its private list said, and "downloads" a file.
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<SCRIPT
#!/bin/bash
echo "\$*" >>"$work/calls"
for a in "\$@"; do
  case \$a in Dir::Etc::sourcelist=*) cat "\${a#*=}" >>"$work/lists" ;; esac
done
[[ \$1 == download || \$3 == download ]] && touch "\${@: -1}_1.0_all.deb"
exit 0
SCRIPT
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -u ] && echo 0 && exit 0\necho root\n' >"$work/bin/id"
chmod +x "$work/bin/"*
PATH=$work/bin:$PATH "$BASH" -c \
  'source "$1"; debian_archive_uri() { echo http://mirror.example/debian; }; install_contrib_package voice-pkg' \
  install "$contrib_sh" >/dev/null || fail "the install failed: $(cat "$work/calls")"
grep -qx 'deb http://mirror.example/debian [a-z]* contrib' "$work/lists" ||
  fail "the private list is not the archive's contrib: $(cat "$work/lists")"
grep -q '^update .*Dir::Etc::sourceparts=-' "$work/calls" || fail "no private update: $(cat "$work/calls")"
grep -q 'download .*voice-pkg$' "$work/calls" || fail "nothing downloaded: $(cat "$work/calls")"
grep -q '^install .*/voice-pkg_1.0_all.deb$' "$work/calls" || fail "the file was not installed: $(cat "$work/calls")"
! grep -q '/etc/apt' "$work/calls" || fail "the machine's sources were named: $(cat "$work/calls")"
echo "contrib_package: the archive's address is read from either kind of sources; the fetch is private"
