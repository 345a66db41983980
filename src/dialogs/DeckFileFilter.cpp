#include "dialogs/DeckFileFilter.h"

QList<FileFilter> DeckFileFilter()
{
    return {
        {QStringLiteral("テキストファイル (*.TXT,*.HPS)"),
         {QStringLiteral("*.txt"), QStringLiteral("*.hps")}},
        {QStringLiteral("チェックファイル (CK*.TXT,CK*.HPS)"),
         {QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}},
        {QStringLiteral("すべてのファイル (*.*)"), {QStringLiteral("*.*")}},
    };
}
