// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/CardDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

// Built on the first call and kept until the program ends, so the pointers a BuiltDialog holds to
// these control records stay valid.
const DialogTemplate &CardDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;
    // With IconOnly the builder does not draw the caption and takes only the Alt shortcut from it:
    // "&M" gives Alt+M.
    const ControlFlags button = F::TabStop | F::IconOnly;

    // The order of the controls is their Tab order and stacking, the first on top. The black frame
    // 1008 must therefore come after the texts 1001, 1012 and 1018 that it surrounds, or it would
    // lie over them. Text 1001, for example, spans x 7 to 270 and y 52 to 167, within the frame's
    // 5 to 272 and 6 to 169. The ids repeat the numbers in CardControl, so the two must change
    // together.
    static const DialogTemplate card{
        .id = CardDialogTemplateId,
        .caption = u"アンキフダ"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 12,
        .size = QSize(302, 213),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags
                {1000, K::DefaultPushButton, u"&>"_s, QRect(221, 173, 22, 22), button},
                {1004, K::PushButton, u"&<"_s, QRect(194, 173, 22, 22), button},
                {1005, K::PushButton, u"&M"_s, QRect(167, 173, 22, 22), button},
                {1003, K::PushButton, u"&N"_s, QRect(141, 173, 22, 22), button},
                {1021, K::PushButton, u"&B"_s, QRect(114, 173, 22, 22), button},
                {IdOk, K::PushButton, u"&V"_s, QRect(87, 173, 22, 22), button},
                {1014, K::PushButton, u"&C"_s, QRect(60, 173, 22, 22), button},
                {1015, K::PushButton, u"&X"_s, QRect(33, 173, 22, 22), button},
                {1017, K::PushButton, u"&Z"_s, QRect(5, 173, 22, 22), button},
                {1055, K::PushButton, u"&F"_s, QRect(276, 6, 22, 22), button},
                {1052, K::PushButton, u"&G"_s, QRect(276, 34, 22, 22), button},
                {1053, K::PushButton, u"&H"_s, QRect(276, 62, 22, 22), button},
                {1048, K::PushLikeCheckBox, u"&J"_s, QRect(276, 90, 22, 22), button},
                {1049, K::PushLikeCheckBox, u"&K"_s, QRect(276, 118, 22, 22), button},
                {1054, K::PushButton, u"&L"_s, QRect(276, 146, 22, 22), button},
                {IdCancel, K::PushButton, u"&Q"_s, QRect(249, 173, 22, 22), button},
                {1001, K::StaticLeft, {}, QRect(7, 52, 263, 115), F::WordWrap},
                {1012, K::StaticLeft, {}, QRect(107, 21, 163, 26), F::WordWrap},
                {1018, K::StaticRight, {}, QRect(236, 9, 34, 9), F::None},
                {1008, K::BlackFrame, {}, QRect(5, 6, 267, 163), F::None},
                {1045, K::ProgressBar, u"Progress1"_s, QRect(5, 200, 294, 8), F::Border},
            },
    };
    return card;
}

} // namespace res
