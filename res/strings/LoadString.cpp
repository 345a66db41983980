#include "strings/LoadString.h"

#include "strings/CaptionTable.h"
#include "strings/Language.h"
#include "strings/StringTable.h"

namespace res {

QString LoadString(int id)
{
    const StringTable &table = StringTable::builtIn();
    Q_ASSERT_X(table.contains(id), "LoadString", "no such string-table entry");
    return table.text(id, CurrentLanguage());
}

QString Caption(int templateId, const QString &japanese)
{
    if (CurrentLanguage() != Language::English || japanese.isEmpty())
        return japanese;
    const QString english = CaptionTable::builtIn().english(templateId, japanese);
    return english.isEmpty() ? japanese : english;
}

} // namespace res
