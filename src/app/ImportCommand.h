// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// ankifuda --import FILE --to FOLDER: imports without a window, shows how
// far it is on a line of standard error, prints the summary on standard
// output (or why it failed on standard error) in the interface language,
// and answers the exit code (0, or 1 when it failed). A QCoreApplication
// must exist.
int RunImport(const QString &file, const QString &folder);
