// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/ConvertDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

const DialogTemplate &ConvertDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;
    // Shared by both edit boxes; the password box adds its masking. makeEdit does not read
    // AutoHScroll, as a QLineEdit scrolls sideways by itself.
    const ControlFlags field = F::TabStop | F::Border | F::AutoHScroll;

    // Tab follows this order and not the places on screen: the help button 1056 comes last, though
    // at x 173 it stands between run (129) and close (217). The two labels have no id, so they can
    // be reached only through BuiltDialog::controls().
    static const DialogTemplate convert{
        .id = ConvertDialogTemplateId,
        .caption = u"ファイル相互変換－非公開版"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(259, 75),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags
                {1036, K::Edit, {}, QRect(7, 16, 203, 14), field},
                {1039, K::PushButton, u"参照"_s, QRect(217, 16, 36, 14), F::TabStop},
                {1038, K::Edit, {}, QRect(7, 51, 115, 14), field | F::Password},
                {IdOk, K::DefaultPushButton, u"実行"_s, QRect(129, 51, 36, 14), F::TabStop},
                {IdCancel, K::PushButton, u"終了"_s, QRect(217, 51, 36, 14), F::TabStop},
                {NoId, K::StaticLeft, u"ファイル名"_s, QRect(7, 5, 36, 8)},
                {NoId, K::StaticLeft, u"パスワード"_s, QRect(7, 40, 32, 8)},
                {1056, K::PushButton, u"ﾍﾙﾌﾟ"_s, QRect(173, 51, 36, 14), F::TabStop},
            },
    };
    return convert;
}

} // namespace res
