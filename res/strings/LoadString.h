// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace res {

// The text of string-table entry `id`, as it is shown to the user, in the
// current language: the translation of id "s<id>" (res/translations).
// Asking for a number no translation holds is a programming error: it
// asserts in debug builds and yields an empty string otherwise.
QString LoadString(int id);

// A caption of window template `templateId` as it is shown: its translation
// in the current language (TextId.h names it), or the template's own
// (Japanese) text where there is none. Captions of plain ASCII are shown as
// they are.
QString Caption(int templateId, const QString &japanese);

} // namespace res
