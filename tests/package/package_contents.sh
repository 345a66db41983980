#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package holds the program, its desktop entry, icon and metadata,
# names the libraries it needs, and its program runs from the unpacked tree.
#
# usage: package_contents.sh BUILD_DIR VERSION
# Packs BUILD_DIR with cpack, unless ANKIFUDA_DEB names a package to check.
set -euo pipefail
build=$1 version=$2

fail() {
  echo "package_contents: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=${ANKIFUDA_DEB:-}
if [[ -z $deb ]]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
  deb=$(ls "$work"/out/ankifuda_*.deb)
fi
[[ $(basename "$deb") == ankifuda_${version}_$(dpkg --print-architecture).deb ]] ||
  fail "unexpected package name $(basename "$deb")"

# Debian's own check of the package: no error and no warning. The overrides
# it reads are in the package, each with its reason.
if command -v lintian >/dev/null; then
  lint=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lint"
fi

# The control data: name, version, and the libraries found by dpkg-shlibdeps.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == ankifuda ]] || fail "Package is $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version is $(field Version)"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6svg6 libqt6charts6 libqt6sql6 libqt6sql6-sqlite libc6 qt6-qpa-plugins; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# The voice engine is recommended; its voice, in Debian's contrib, suggested.
[[ $(field Recommends) == *open-jtalk* ]] || fail "Recommends lacks open-jtalk: $(field Recommends)"
[[ $(field Suggests) == *hts-voice-nitech-jp-atr503-m001* ]] ||
  fail "Suggests lacks the voice: $(field Suggests)"
# Qt's network library comes only with Qt Multimedia, for the sound module.
[[ $depends != *libqt6network6* || $depends == *libqt6multimedia6* ]] ||
  fail "Depends names libqt6network6: $depends"
# The analyser of the readings is loaded when first used: recommended, never required.
[[ $depends != *mecab* ]] || fail "Depends names the analyser: $depends"
recommends=$(field Recommends)
for wanted in libmecab2 mecab-ipadic-utf8 qt6-wayland; do
  [[ $recommends == *"$wanted"* ]] || fail "Recommends lacks $wanted: $recommends"
done

# Every file in its place under /usr, and nothing else.
dpkg-deb -x "$deb" "$work/root"
(cd "$work/root" && find . -type f | sort) >"$work/files"
expected=(
  ./usr/bin/ankifuda
  ./usr/bin/ankifuda.HLP
  ./usr/bin/ankifuda.en.HLP
  ./usr/share/ankifuda/define.txt
  ./usr/share/applications/jp.sazanka.ankifuda.desktop
  ./usr/share/icons/hicolor/scalable/apps/ankifuda.svg
  ./usr/share/metainfo/jp.sazanka.ankifuda.metainfo.xml
)
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/files" || fail "$file is missing; the package holds: $(cat "$work/files")"
done
# The study record's module, in a folder of the program's own.
module=$(grep -E '^\./usr/lib/(.+/)?ankifuda/ankifuda-statistics\.so$' "$work/files") ||
  fail "the study record's module is missing; the package holds: $(cat "$work/files")"
if grep -v '^\./usr/' "$work/files"; then
  fail "files outside /usr"
fi
grep -qx 'Exec=/usr/bin/ankifuda %f' "$work/root/usr/share/applications/jp.sazanka.ankifuda.desktop" ||
  fail "the desktop entry does not pass the file it opens"

# The program links neither Qt's network library (its single-instance socket
# is its own) nor Qt's SVG library (only the SVG image plugin loads it, when
# a picture is wanted at a size the build did not render) nor Qt Charts nor
# Qt Multimedia.
needs=$(readelf -d "$work/root/usr/bin/ankifuda") || fail "readelf cannot read the program"
[[ $needs == *libQt6Widgets* ]] || fail "readelf lists no Qt library: $needs"
[[ $needs != *libQt6Network* && $needs != *libQt6Svg* && $needs != *libQt6Charts* &&
  $needs != *libQt6Multimedia* ]] ||
  fail "the program links more of Qt than it needs: $needs"
# Qt Multimedia is the sound module's alone, loaded at the first sound.
sound_module=$(grep -E '^\./usr/lib/(.+/)?ankifuda/ankifuda-sound\.so$' "$work/files") ||
  fail "the sound module is missing; the package holds: $(cat "$work/files")"
sound_needs=$(readelf -d "$work/root/$sound_module") || fail "readelf cannot read $sound_module"
[[ $sound_needs == *libQt6Multimedia* ]] || fail "the sound module links no Qt Multimedia: $sound_needs"
# Qt Charts is the study record's module's alone, loaded when it is opened.
module_needs=$(readelf -d "$work/root/$module") || fail "readelf cannot read $module"
[[ $module_needs == *libQt6Charts* ]] || fail "the module links no Qt Charts: $module_needs"
# Nor the analyser's library, which it loads when readings are first shown.
[[ $needs != *libmecab* ]] || fail "the program links the analyser's library: $needs"

# Neither the packaged program, nor the one in the build tree, nor the
# module carries a library search path: an empty entry in one makes the
# loader look in the folder the program was started from.
built=$(readelf -d "$build/src/app/ankifuda") || fail "readelf cannot read the built program"
for dynamic in "$needs" "$built" "$module_needs"; do
  [[ $dynamic != *RPATH* && $dynamic != *RUNPATH* ]] ||
    fail "the program carries a library search path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
done

# The unpacked program answers without a display.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/ankifuda" --version) ||
  fail "--version failed"
[[ $answer == "ankifuda $version" ]] || fail "--version says: $answer"
echo "package_contents: $(basename "$deb") holds $(wc -l <"$work/files") files and runs"
