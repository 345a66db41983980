// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// True when both texts are the same, the letters A-Z matching their lower
// case and nothing else folded: paths are compared this way, never made
// absolute or otherwise normalised first.
bool EqualIgnoringAsciiCase(QStringView first, QStringView second);
