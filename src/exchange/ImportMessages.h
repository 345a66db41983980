// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/PackageImport.h"

#include <QString>

namespace exchange {

// What an import did, in the interface language, one line a fact: the
// counts, each deck written, what was left out. Ends with a line break.
QString ImportSummary(const QString &file, const ImportOutcome &outcome);

// Why an import failed, naming the file, in the interface language.
QString ImportFailure(const QString &file, const ImportOutcome &outcome);

} // namespace exchange
