// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/OptionDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

// Holds the options dialog as plain data: radio buttons, lists, an edit box, check boxes and
// buttons, with their frames and labels. The template is built on the first call, and later calls
// return the same object. The ids match the constants in OptionControl, so the two have to change
// together. The frames, labels and icon have NoId and cannot be told apart by id.
const DialogTemplate &OptionDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;
    // Shared by the three drop-down lists; Group is absent, so none of them starts a new group.
    const ControlFlags list = F::TabStop | F::VScroll;

    // Entry order carries meaning: the interval list holds Sapn - 1, so index 4 is "５秒" and stands
    // for 5. The 0 before each list fills the image field so that the entries land in the next
    // one. 1022 and 1024 carry Group and each open a pair with the radio button after them. Tab
    // order follows this list, so 1046 and 1057 come after OK although they sit above it.
    static const DialogTemplate options{
        .id = OptionDialogTemplateId,
        .caption = u"オプション"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(269, 199),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags, image, list entries
                {1022, K::RadioButton, u"指定部分にマスクをかける"_s, QRect(16, 21, 93, 10),
                 F::Group},
                {1023, K::RadioButton, u"テキストをそのまま表示する"_s, QRect(16, 37, 95, 10)},
                {1030,
                 K::DropDownCombo,
                 {},
                 QRect(210, 18, 40, 46),
                 list,
                 0,
                 {u"「」"_s, u"［］"_s, u"（）"_s, u"｛｝"_s, u"＜＞"_s}},
                {1031,
                 K::DropDownCombo,
                 {},
                 QRect(210, 37, 40, 46),
                 list,
                 0,
                 {u"□"_s, u"■"_s, u"○"_s, u"●"_s, u"☆"_s, u"★"_s, u"◇"_s, u"◆"_s}},
                {1027,
                 K::Edit,
                 {},
                 QRect(11, 99, 192, 14),
                 F::TabStop | F::Border | F::AutoHScroll},
                {1028, K::PushButton, u"変更"_s, QRect(211, 99, 40, 14), F::TabStop},
                {1024, K::RadioButton, u"TXT"_s, QRect(16, 148, 28, 10), F::Group},
                {1025, K::RadioButton, u"HPS"_s, QRect(62, 148, 28, 10)},
                {1020, K::CheckBox, u"前回終了時の項目から表示する"_s, QRect(16, 56, 110, 10),
                 F::TabStop},
                {1016, K::PushButton, u"ﾍﾙﾌﾟ"_s, QRect(79, 177, 40, 14), F::TabStop},
                {1013, K::PushButton, u"ﾊﾞｰｼﾞｮﾝ"_s, QRect(126, 177, 40, 14), F::TabStop},
                {IdCancel, K::PushButton, u"ｷｬﾝｾﾙ"_s, QRect(173, 177, 40, 14), F::TabStop},
                {IdOk, K::DefaultPushButton, u"OK"_s, QRect(221, 177, 40, 14), F::TabStop},
                {NoId, K::GroupBox, u"エディタ"_s, QRect(5, 81, 256, 46)},
                {NoId, K::GroupBox, u"表示パターン"_s, QRect(5, 5, 256, 70)},
                {NoId, K::GroupBox, u"チェックファイルの拡張子"_s, QRect(5, 133, 256, 33)},
                {NoId, K::Icon, {}, QRect(6, 172, 20, 20), F::None, 158},
                {NoId, K::StaticRight, u"範囲指定記号"_s, QRect(153, 21, 50, 8)},
                {NoId, K::StaticRight, u"マスク記号"_s, QRect(153, 40, 50, 8)},
                {1046,
                 K::DropDownCombo,
                 {},
                 QRect(210, 56, 40, 49),
                 list,
                 0,
                 {u"１秒"_s, u"２秒"_s, u"３秒"_s, u"４秒"_s, u"５秒"_s, u"６秒"_s, u"７秒"_s,
                  u"８秒"_s, u"９秒"_s, u"１０秒"_s}},
                {NoId, K::StaticRight, u"自動表示間隔"_s, QRect(153, 59, 50, 8)},
                {1057, K::CheckBox, u"範囲指定記号を削除したファイルも作る"_s,
                 QRect(123, 148, 129, 10), F::TabStop},
                // Added beside the icon, where the row of buttons has room.
                {1065, K::PushButton, u"学習..."_s, QRect(30, 177, 44, 14), F::TabStop},
            },
    };
    return options;
}

} // namespace res
