// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MenuBuilder.h"

#include "strings/LoadString.h"

#include <QMenu>

namespace res {

// Walks the template's items in order and makes a separator or an action of each, the command id
// serving also as the id of its text; a given parent owns the menu.
QMenu *MenuBuilder::build(const MenuTemplate &menu, QWidget *parent)
{
    auto *popup = new QMenu(parent);
    popup->setObjectName(QString::number(menu.id));
    for (const int command : menu.items) {
        if (command == MenuTemplate::Separator) {
            popup->addSeparator();
            continue;
        }
        QAction *action = popup->addAction(LoadString(command));
        action->setData(command);
        action->setObjectName(QString::number(command));
    }
    return popup;
}

} // namespace res
