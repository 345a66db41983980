// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/StudyOptionDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

// The template is a function-local static, built on the first call and shared by later ones; C++
// makes that first construction thread-safe. The controls carry plain numbers that have to equal
// the constants in StudyOptionControl, and nothing here ties the two together: a number changed on
// one side alone leaves a constant that matches no control. An id has meaning only within its
// template: 1065 is a check box here but a button in the options dialog.
const DialogTemplate &StudyOptionDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;

    // Entry order matters. The group boxes follow the controls they outline, so they lie beneath
    // them. 1062 carries Group and 1063 does not, which keeps the two radio buttons in one group.
    // Positions in the lists carry values: in 1066 index 0 is 80% and index 10 is 90%, so the
    // percentage is the index plus 80, while 1069 skips numbers, its index 3 being 5. A
    // drop-down's height counts the opened list, as in Windows templates: 1064 spans 84 to 164,
    // across the list at 102. Designated initialisers must keep the member order of
    // DialogTemplate.
    static const DialogTemplate study{
        .id = StudyOptionDialogTemplateId,
        .caption = u"学習オプション"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(200, 287),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags, image, list entries
                {1061, K::CheckBox, u"ランダムな順に表示する"_s, QRect(14, 17, 170, 10),
                 F::TabStop},
                {1062, K::RadioButton, u"２バイトにつき記号１つ"_s, QRect(14, 50, 170, 10),
                 F::Group},
                {1063, K::RadioButton, u"長さによらず記号３つ"_s, QRect(14, 64, 170, 10)},
                {1064,
                 K::DropDownCombo,
                 {},
                 QRect(74, 84, 50, 80),
                 F::TabStop | F::VScroll,
                 0,
                 {u"標準"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s,
                  u"20"_s, u"24"_s, u"28"_s, u"32"_s, u"36"_s, u"40"_s, u"48"_s, u"60"_s, u"72"_s}},
                {1071,
                 K::DropDownCombo,
                 {},
                 QRect(74, 102, 100, 60),
                 F::TabStop | F::VScroll,
                 0,
                 {u"表示しない"_s, u"答えだけに表示する"_s, u"カード全体に表示する"_s}},
                {1072,
                 K::DropDownCombo,
                 {},
                 QRect(74, 119, 100, 60),
                 F::TabStop | F::VScroll,
                 0,
                 {u"キーでだけ読み上げる"_s, u"表示したとき読み上げる"_s,
                  u"空欄を開いたとき読み上げる"_s, u"表示したときと空欄を開いたとき"_s}},
                {1073, K::CheckBox, u"見えている語のアクセントを表示する"_s,
                 QRect(14, 137, 176, 10), F::TabStop},
                {1065, K::CheckBox, u"復習の時期が来た項目を先に表示する"_s,
                 QRect(14, 168, 176, 10), F::TabStop},
                {1066,
                 K::DropDownCombo,
                 {},
                 QRect(82, 183, 40, 80),
                 F::TabStop | F::VScroll,
                 0,
                 {u"80%"_s, u"81%"_s, u"82%"_s, u"83%"_s, u"84%"_s, u"85%"_s, u"86%"_s, u"87%"_s,
                  u"88%"_s, u"89%"_s, u"90%"_s, u"91%"_s, u"92%"_s, u"93%"_s, u"94%"_s, u"95%"_s,
                  u"96%"_s, u"97%"_s}},
                {1067,
                 K::Edit,
                 {},
                 QRect(82, 200, 108, 14),
                 F::TabStop | F::Border | F::AutoHScroll},
                {1068, K::CheckBox, u"忘れた項目を学習中にもう一度出す"_s, QRect(14, 220, 176, 10),
                 F::TabStop},
                {1069,
                 K::DropDownCombo,
                 {},
                 QRect(82, 233, 40, 80),
                 F::TabStop | F::VScroll,
                 0,
                 {u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"10"_s, u"15"_s, u"20"_s, u"30"_s, u"50"_s,
                  u"100"_s}},
                {1074,
                 K::Edit,
                 {},
                 QRect(82, 247, 88, 14),
                 F::TabStop | F::Border | F::AutoHScroll},
                {1075, K::PushButton, u"..."_s, QRect(172, 247, 18, 14), F::TabStop},
                {IdOk, K::DefaultPushButton, u"OK"_s, QRect(106, 268, 40, 14), F::TabStop},
                {IdCancel, K::PushButton, u"ｷｬﾝｾﾙ"_s, QRect(154, 268, 40, 14), F::TabStop},
                {NoId, K::GroupBox, u"出題順"_s, QRect(5, 5, 190, 28)},
                {NoId, K::GroupBox, u"マスクの幅"_s, QRect(5, 38, 190, 40)},
                {NoId, K::StaticRight, u"文字の大きさ"_s, QRect(5, 86, 62, 8)},
                {NoId, K::StaticRight, u"読み仮名"_s, QRect(5, 104, 62, 8)},
                {NoId, K::StaticRight, u"読み上げ"_s, QRect(5, 121, 62, 8)},
                {NoId, K::GroupBox, u"復習"_s, QRect(5, 156, 190, 92)},
                {NoId, K::StaticRight, u"目標の記憶率"_s, QRect(10, 185, 66, 8)},
                {NoId, K::StaticRight, u"パラメータ"_s, QRect(10, 203, 66, 8)},
                {NoId, K::StaticRight, u"間に出す項目数"_s, QRect(10, 235, 66, 8)},
                {NoId, K::StaticRight, u"同期フォルダ"_s, QRect(5, 250, 71, 8)},
            },
    };
    // The object lives until static objects are destroyed at exit, so callers can keep the
    // reference or its address, which is the same for each call.
    return study;
}

} // namespace res
