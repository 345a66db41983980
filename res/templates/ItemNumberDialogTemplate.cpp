// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/ItemNumberDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

// Describes a small dialog with a number box, OK and cancel buttons and a label, built on the
// first call and shared by later ones.
const DialogTemplate &ItemNumberDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;

    // The edit box stands first and so leads the Tab order. The cancel button ends at 97 + 40 =
    // 137, as the label does at 7 + 130, within the width of 143.
    static const DialogTemplate itemNumber{
        .id = ItemNumberDialogTemplateId,
        .caption = u"項目番号指定"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(143, 45),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags
                {1059, K::Edit, {}, QRect(8, 25, 29, 14), F::TabStop | F::Border | F::AutoHScroll},
                {IdOk, K::DefaultPushButton, u"OK"_s, QRect(48, 25, 40, 14), F::TabStop},
                {IdCancel, K::PushButton, u"ｷｬﾝｾﾙ"_s, QRect(97, 25, 40, 14), F::TabStop},
                {1060, K::StaticLeft, {}, QRect(7, 8, 130, 8)},
            },
    };
    return itemNumber;
}

} // namespace res
