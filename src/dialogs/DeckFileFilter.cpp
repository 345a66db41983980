// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DeckFileFilter.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

QList<FileFilter> DeckFileFilter()
{
    // The order counts: EditorLauncher::EditFileRequest selects its filter by index 0 and relies
    // on the text files being first.
    return {
        {res::LoadString(res::StringId::TextFilesFilter),
         {QStringLiteral("*.txt"), QStringLiteral("*.hps")}},
        {res::LoadString(res::StringId::CheckFilesFilter),
         {QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}},
        {res::LoadString(res::StringId::AllFilesFilter), {QStringLiteral("*.*")}},
    };
}
