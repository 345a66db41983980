// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

namespace res {

// The mnemonic character of a caption: the character after the first single
// "&" ("&>" gives '>', "&V" gives 'V'). "&&" stands for a literal "&" and is
// no marker. A caption without a marker, or ending in a lone "&", has none:
// the result is then a null QChar.
QChar MnemonicOf(const QString &caption);

} // namespace res
