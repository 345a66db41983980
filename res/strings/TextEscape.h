#pragma once

#include <QString>

namespace res {

// Undoes the escapes of a text column of the tables in res/strings: \n is a
// line break, \t a tab and \\ a backslash. False on any other escape or a
// backslash at the end.
bool Unescape(const QString &raw, QString &out);

} // namespace res
