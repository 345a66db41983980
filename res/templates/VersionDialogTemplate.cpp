// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/VersionDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

// Describes the version dialog: a picture at the left, three lines of text beside it, an icon and
// the OK button, the one control with a tab stop. It is built once, on the first call.
const DialogTemplate &VersionDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;

    // fromUtf16 gets no length and reads up to the terminating zero of each char16_t literal.
    // F::None is spelled out so that 159 and 128 land in the image field.
    static const DialogTemplate version{
        .id = VersionDialogTemplateId,
        .caption = u"バージョン情報"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(199, 85),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags, image
                {IdOk, K::DefaultPushButton, u"OK"_s, QRect(151, 64, 40, 14), F::TabStop},
                {NoId, K::StaticLeft, u"アンキフダ  Ver 1.2"_s, QRect(80, 11, 80, 8)},
                {NoId, K::Bitmap, {}, QRect(5, 6, 62, 71), F::None, 159},
                {NoId, K::StaticLeft, QString::fromUtf16(VersionAuthorLine), QRect(80, 29, 80, 8)},
                {NoId, K::StaticLeft, QString::fromUtf16(VersionContactLine), QRect(80, 45, 80, 8)},
                {NoId, K::Icon, {}, QRect(170, 22, 20, 20), F::None, 128},
            },
    };
    return version;
}

} // namespace res
