#include "strings/LoadString.h"

#include "strings/StringTable.h"

namespace res {

QString LoadString(int id)
{
    const StringTable &table = StringTable::builtIn();
    Q_ASSERT_X(table.contains(id), "LoadString", "no such string-table entry");
    return table.text(id);
}

} // namespace res
