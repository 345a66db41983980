// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace exchange {

// The file name a deck of another program gets: its name, levels joined by
// " - ", with the characters no file name may hold made '_'.
QString DeckFileBaseName(const QString &deckName);

// Writes bytes as a new file "<baseName><suffix>" in folder, or, when that
// name is taken, "<baseName> (2)<suffix>" and so on: an existing file is
// never written over. The bytes go to a temporary file beside it first,
// which is renamed into place once it is whole. The path written, or empty
// with error set.
QString WriteNewFile(const QString &folder, const QString &baseName, const QString &suffix,
                     const QByteArray &bytes, QString &error);

// Writes bytes to path through a temporary file beside it, renamed over it
// once whole; false with error set when it could not be.
bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString &error);

} // namespace exchange
