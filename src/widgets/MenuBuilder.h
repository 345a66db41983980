// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/MenuTemplate.h"

class QMenu;
class QWidget;

namespace res {

// Turns a menu template into a QMenu. Every action carries its command id in
// QAction::data() (an int) and as its objectName ("32773"); separators carry
// neither. The texts come from the string table.
class MenuBuilder
{
public:
    static QMenu *build(const MenuTemplate &menu, QWidget *parent);
};

} // namespace res
