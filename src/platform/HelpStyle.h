// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>

// The colours of the help, from the palette the help window is shown in:
// headings, notes and the example blocks stay readable on a light desktop
// and on a dark one. The help files give sizes and spacing only.
QString HelpStyleSheet(const QPalette &palette);
