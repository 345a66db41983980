// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the module that imports and exports packages. The module has
// copies of its own of the program's libraries it uses; the program hands
// it the language of the texts, which those copies cannot know.

#include "strings/Language.h"
#include "ui/ExchangeCalls.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT const exchangecalls::Calls *
ankifuda_exchange_calls(const char *version, const QString *language)
{
    // Both sides of the call must agree on every type that crosses it.
    if (qstrcmp(version, ANKIFUDA_VERSION) != 0)
        return nullptr;
    res::SetLanguage(res::Language(*language));
    static const exchangecalls::Calls calls{&exchange::ImportFile, &exchange::ExportDeck};
    return &calls;
}

// The type the program calls the entry by.
static_assert(std::is_same_v<decltype(&ankifuda_exchange_calls), exchangecalls::Entry>);
