#pragma once

#include <QString>

namespace res {

// The text of string-table entry `id`, as it is shown to the user. Asking
// for a number the table does not hold is a programming error: it asserts
// in debug builds and yields an empty string otherwise.
QString LoadString(int id);

} // namespace res
