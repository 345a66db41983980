// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/ContextMenuTemplate.h"

namespace res {

// Hands out one shared, read-only description of the menu, so callers may keep the reference until
// static objects are destroyed at exit.
const MenuTemplate &ContextMenuTemplate()
{
    // Built on the first call only; four separators split the commands into five groups, none at
    // either end.
    static const MenuTemplate menu{
        .id = ContextMenuTemplateId,
        .items = {Command::StartEditor, MenuTemplate::Separator, Command::HelpButtons,
                  Command::HelpDataNotes, MenuTemplate::Separator, Command::HomePage,
                  MenuTemplate::Separator, Command::UncoverNextBlank, Command::Statistics,
                  Command::Speak, MenuTemplate::Separator, Command::Import, Command::Export},
    };
    return menu;
}

} // namespace res
