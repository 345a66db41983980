// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "strings/LoadString.h"

#include "strings/TextId.h"
#include "strings/Translations.h"

#include <algorithm>

namespace res {

namespace {

// The text of id in the current language; empty when no translation has it.
QString Translated(const QByteArray &id)
{
    EnsureTranslationsInstalled();
    QString text = qtTrId(id.constData());
    // Without a text, qtTrId answers with the id itself.
    if (text == QLatin1StringView(id))
        text.clear();
    return text;
}

} // namespace

QString LoadString(int id)
{
    const QString text = Translated(StringTextId(id));
    Q_ASSERT_X(!text.isEmpty(), "LoadString", "no such string-table entry");
    return text;
}

QString Caption(int templateId, const QString &japanese)
{
    // Captions of plain ASCII ("&V", "OK", "TXT") read the same in every
    // language and keep their keys.
    const bool plain =
        std::all_of(japanese.cbegin(), japanese.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (plain)
        return japanese;
    const QString text = Translated(CaptionTextId(templateId, japanese));
    return text.isEmpty() ? japanese : text;
}

} // namespace res
