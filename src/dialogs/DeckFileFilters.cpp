/*
 * Builds the list of file types for choosing a deck or a file to edit, pairing each loaded name
 * with its wildcard patterns.
 */
#include "dialogs/DeckFileFilters.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

QList<FileFilter> DeckFileFilters()
{
    return {
        {res::LoadString(res::StringId::TextFilesFilter),
         {QStringLiteral("*.txt"), QStringLiteral("*.hps")}},
        {res::LoadString(res::StringId::CheckFilesFilter),
         {QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}},
        {res::LoadString(res::StringId::AllFilesFilter), {QStringLiteral("*.*")}},
    };
}
