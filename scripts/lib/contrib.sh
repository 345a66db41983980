# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Installs a package of Debian's contrib area without touching the machine's
# package sources: the package is fetched through a private list of sources,
# made in a temporary folder from the archive address the machine's own
# sources use for Debian's main area, and checked with the machine's own
# keyring; then the file is installed. Source it from bash.

# The address of Debian's main archive in the machine's sources (deb822
# files first, then the one-line lists), or nothing. Security and update
# suites are left out: contrib is read from the release itself.
# usage: debian_archive_uri [ETC_APT]
debian_archive_uri() {
  local etc=${1:-/etc/apt} file
  for file in "$etc"/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk '
      function flush() {
        if (uri != "" && deb && suites ~ /(^| )[a-z]+( |$)/ && uri !~ /security/) { print uri; found = 1; exit }
        uri = ""; deb = 0; suites = ""
      }
      /^[[:space:]]*$/ { flush(); next }
      /^[[:space:]]*#/ { next }
      tolower($1) == "types:" { deb = ($0 ~ /(^|[[:space:]])deb([[:space:]]|$)/) }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { $1 = ""; suites = $0; sub(/^ /, "", suites) }
      END { if (!found) flush() }
    ' "$file" | head -n1 | grep . && return 0
  done
  for file in "$etc"/sources.list "$etc"/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk '$1 == "deb" {
           i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
           if ($(i+1) ~ /^[a-z]+$/ && $i !~ /security/) { print $i; exit }
         }' "$file" | head -n1 | grep . && return 0
  done
  return 1
}

# Fetches the package named from contrib of this Debian release and
# installs it; the machine's sources stay as they are.
# usage: install_contrib_package PACKAGE
install_contrib_package() {
  local package=$1 uri codename work status=0
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    return 0
  fi
  if ! uri=$(debian_archive_uri); then
    echo "setup: no Debian archive in the machine's package sources: $package left out" >&2
    return 1
  fi
  # shellcheck source=/dev/null
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [[ -z $codename ]]; then
    echo "setup: the Debian release is unknown: $package left out" >&2
    return 1
  fi
  local as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  work=$(mktemp -d)
  mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
  printf 'deb %s %s contrib\n' "$uri" "$codename" >"$work/sources.list"
  local options=(
    -o "Dir::Etc::sourcelist=$work/sources.list"
    -o "Dir::Etc::sourceparts=-"
    -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache=$work/cache"
    -o "APT::Get::List-Cleanup=0"
    -o "APT::Sandbox::User=$(id -un)"
  )
  echo "setup: fetching $package from $uri $codename contrib"
  if apt-get update -qq "${options[@]}" && (cd "$work" && apt-get download -qq "${options[@]}" "$package"); then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "$work"/"$package"_*.deb || status=$?
  else
    echo "setup: $package could not be fetched from $uri: the card speaks once it is installed" >&2
    status=1
  fi
  rm -rf "$work"
  return "$status"
}
