// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ApkgExport.h"
#include "exchange/PackageImport.h"

#include <QString>
#include <QStringList>

// The import and export of packages live in a module of their own,
// ankifuda-exchange, loaded at the first import or export: a start of the
// program then loads neither the zip library nor the cryptography library
// behind it. The module is looked for only where the program's own files
// are, never on a search path.
namespace exchangecalls {

// What the module does for the program.
struct Calls
{
    exchange::ImportOutcome (*ImportFile)(const QString &file,
                                          const exchange::ImportOptions &options);
    exchange::ExportOutcome (*ExportDeck)(const QString &deckPath, const QString &packagePath,
                                          const exchange::ExportOptions &options);
};

// The module's entry: its calls, or none when its version is not the
// caller's; language: that of the texts the calls write.
inline constexpr const char *EntryName = "ankifuda_exchange_calls";
using Entry = const Calls *(*)(const char *version, const QString *language);

// Where the module is looked for, in order: beside the program file (a
// build tree, a folder unpacked anywhere), then in the installation's
// library folder beside the program's folder.
QStringList ModuleCandidates(const QString &programFilePath);

// The calls of the module, loaded the first time; none when it cannot be
// loaded, and then why in reason (the file and the loader's words).
const Calls *Load(const QString &programFilePath, QString &reason);

} // namespace exchangecalls
