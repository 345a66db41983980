// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The ids of the program's texts in its translations (res/translations),
// as qtTrId asks for them.
namespace res {

// "s32000": the text of string-table entry number.
QByteArray StringTextId(int number);

// "c100_1a2b3c4d": a caption of window template templateId, named by the
// first 8 hex digits of SHA-256 over the template's own (Japanese) caption
// in UTF-8. The id lasts as long as the caption: a caption changed in the
// template needs its translations again.
QByteArray CaptionTextId(int templateId, const QString &caption);

} // namespace res
