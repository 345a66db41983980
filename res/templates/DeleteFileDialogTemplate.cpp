// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/DeleteFileDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

const DialogTemplate &DeleteFileDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;

    // Tab goes from the select button to close, delete and last the path box, as listed, though
    // the path box stands leftmost. The icon spells out F::None because its image number 189
    // follows the flags by position; the builder stores that number in the property "image" and
    // loads no picture itself.
    static const DialogTemplate deleteFile{
        .id = DeleteFileDialogTemplateId,
        .caption = u"ファイルの削除"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(251, 55),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags, image
                {1041, K::PushButton, u"選択"_s, QRect(202, 7, 40, 14), F::TabStop},
                {IdCancel, K::PushButton, u"終了"_s, QRect(202, 33, 40, 14), F::TabStop},
                {IdOk, K::DefaultPushButton, u"削除"_s, QRect(153, 33, 40, 14), F::TabStop},
                {1040, K::Edit, {}, QRect(5, 7, 188, 14), F::TabStop | F::Border | F::AutoHScroll},
                {NoId, K::StaticLeft, u"表示しているファイルを削除しないこと"_s,
                 QRect(28, 36, 114, 8)},
                {NoId, K::Icon, {}, QRect(4, 29, 18, 21), F::None, 189},
            },
    };
    return deleteFile;
}

} // namespace res
