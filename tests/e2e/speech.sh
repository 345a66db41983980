#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The card speaks in the real program, with the voice engine the scripts
# install: the engine is reached through a stand-in first on PATH that notes
# each text it is given and hands it on to the real one. With speech on for
# shown cards and uncovered words, the card is spoken with its kanji as
# readings and never with its hidden word until N uncovers it; the program
# ends cleanly after speaking.
#
# usage: speech.sh PROGRAM SAMPLE_DECK
set -euo pipefail
engine=$(command -v open_jtalk || true)
voice=/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice
if [[ -z $engine || ! -f $voice || ! -f /var/lib/mecab/dic/open-jtalk/naist-jdic/sys.dic ]]; then
  echo "speech: skipped, the voice engine is not installed (open-jtalk," \
    "open-jtalk-mecab-naist-jdic, hts-voice-nitech-jp-atr503-m001; scripts/setup installs them)"
  exit 77
fi
source "$(dirname "$0")/session.sh"
e2e_begin "$2"

mkdir -p "$work/bin"
cat >"$work/bin/open_jtalk" <<STUB
#!/usr/bin/env bash
text=\$(cat)
printf '%s\n' "\$text" >>"$work/spoken"
printf '%s\n' "\$text" | "$engine" "\$@"
STUB
chmod +x "$work/bin/open_jtalk"
export PATH=$work/bin:$PATH

printf '%s\n' '日本の首都は「東京」です。' >define.txt
mkdir -p "$(dirname "$conf")"
printf '[Option]\nSpeech=3\n' >"$conf"

e2e_start "$1"
window=$(wait_for_window 'アンキフダ' 30) || fail "no window \"アンキフダ\" within 30 s"
xdotool windowfocus --sync "$window"
for _ in $(seq 50); do
  [[ -s $work/spoken ]] && break
  sleep 0.2
done
[[ -s $work/spoken ]] || fail "the card shown was not spoken"
! grep -q -e '東京' -e 'とうきょう' "$work/spoken" || fail "the hidden word was spoken: $(cat "$work/spoken")"
grep -q 'しゅと' "$work/spoken" || fail "the kanji were not given as readings: $(cat "$work/spoken")"
echo "speech: the shown card is spoken, its hidden word silent"

xdotool key --clearmodifiers n
for _ in $(seq 50); do
  grep -q 'とうきょう' "$work/spoken" && break
  sleep 0.2
done
grep -q 'とうきょう' "$work/spoken" || fail "the uncovered word was not spoken: $(cat "$work/spoken")"
echo "speech: the uncovered word is spoken"

xdotool key --clearmodifiers Escape
e2e_expect_exit "$pid" 30
echo "speech: the program ends cleanly after speaking"
