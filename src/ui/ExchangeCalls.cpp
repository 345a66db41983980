// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExchangeCalls.h"

#include "platform/ModuleFiles.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace exchangecalls {

QStringList ModuleCandidates(const QString &programFilePath)
{
    return ModuleFiles(programFilePath, QStringLiteral(ANKIFUDA_EXCHANGE_MODULE));
}

// Tries the candidates in order and stops at the first file that exists, whether it loads or not.
// On success reason is left untouched; on failure calls stays null, so the next request tries
// again.
const Calls *Load(const QString &programFilePath, QString &reason)
{
    // Once loaded, the module stays for the rest of the run.
    static std::unique_ptr<QLibrary> module;
    static const Calls *calls = nullptr;
    const QStringList candidates = ModuleCandidates(programFilePath);
    // A non-null calls was set together with module, so module can be dereferenced here. A program
    // path that leads to other candidates starts the search afresh.
    if (calls != nullptr && candidates.contains(QDir::toNativeSeparators(module->fileName())))
        return calls;
    calls = nullptr;
    // When no candidate exists, the message names the first one.
    QString file = candidates.first();
    QString why = res::LoadString(res::StringId::NoSuchFile);
    for (const QString &candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        file = candidate;
        auto library = std::make_unique<QLibrary>(candidate);
        const auto entry =
            library->load() ? reinterpret_cast<Entry>(library->resolve(EntryName)) : nullptr;
        const QString language = res::CurrentLanguage().name();
        calls = entry != nullptr ? entry(ANKIFUDA_VERSION, &language) : nullptr;
        // Destroying a QLibrary does not unload its library, so calls handed out from an earlier
        // module remain usable.
        if (calls != nullptr)
            module = std::move(library); // the one before, if any, stays loaded
        else
            why = entry != nullptr ? res::LoadString(res::StringId::ModuleOfAnotherVersion)
                                   : library->errorString();
        break;
    }
    if (calls == nullptr)
        reason = QDir::toNativeSeparators(file) + u'\n' + why;
    return calls;
}

} // namespace exchangecalls
