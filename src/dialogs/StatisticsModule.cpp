// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the module that holds the statistics window. The module has
// copies of its own of the program's libraries it uses; the program hands
// it what those copies cannot know: the platform, the store's connection
// and the language of the texts.

#include "dialogs/CStatisticsDlg.h"
#include "dialogs/StatisticsWindow.h"
#include "platform/Platform.h"
#include "strings/Language.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT int ankifuda_statistics_window(const char *version, Platform *platform,
                                                        const QString *connectionName,
                                                        QWidget *owner, const QString *language)
{
    // Both sides of the call must agree on every type that crosses it.
    if (qstrcmp(version, ANKIFUDA_VERSION) != 0)
        return statisticswindow::WrongVersion;
    res::SetLanguage(res::Language(*language));
    CStatisticsDlg dialog(*connectionName, *platform, owner);
    return platform->RunModal(dialog);
}

// The type the program calls the entry by.
static_assert(std::is_same_v<decltype(&ankifuda_statistics_window), statisticswindow::Entry>);
