#pragma once

#include <QString>

namespace res {

// The text of string-table entry `id`, as it is shown to the user, in the
// current language. Asking for a number the table does not hold is a
// programming error: it asserts in debug builds and yields an empty string
// otherwise.
QString LoadString(int id);

// A caption of window template `templateId` as it is shown: the template's
// own (Japanese) text, or its English caption in English.
QString Caption(int templateId, const QString &japanese);

} // namespace res
