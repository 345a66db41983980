// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatisticsWindow.h"

#include "platform/ModuleFiles.h"
#include "platform/Platform.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

using namespace Qt::StringLiterals;

namespace statisticswindow {

namespace {

// The module once loaded: it stays for the rest of the run.
std::unique_ptr<QLibrary> &Module()
{
    // Made on the first call and handed out by reference, so that Open can fill it and later calls
    // find it filled.
    static std::unique_ptr<QLibrary> module;
    return module;
}

} // namespace

QStringList ModuleCandidates(const QString &programFilePath)
{
    return ModuleFiles(programFilePath, QStringLiteral(ANKIFUDA_STATISTICS_MODULE));
}

void Open(Platform &platform, const QString &connectionName, QWidget *owner)
{
    std::unique_ptr<QLibrary> &module = Module();
    const QStringList candidates = ModuleCandidates(platform.ProgramFilePath());
    // The file named in the message when no candidate exists; the list must not be empty.
    QString file = candidates.first();
    QString reason = res::LoadString(res::StringId::NoSuchFile);
    for (const QString &candidate : candidates) {
        // Once the module is loaded every candidate is passed over, and the files are not looked
        // at again.
        if (module || !QFileInfo(candidate).isFile())
            continue;
        file = candidate;
        auto library = std::make_unique<QLibrary>(candidate);
        // Kept only when the entry is found too. After a failure the holder stays empty, so the
        // next Open tries afresh.
        if (library->load() && library->resolve(EntryName))
            module = std::move(library);
        else
            reason = library->errorString();
        // The first file that exists decides: if it fails to load, the later candidates are not
        // tried and the message gives its error.
        break;
    }
    const auto entry = module ? reinterpret_cast<Entry>(module->resolve(EntryName)) : nullptr;
    if (entry == nullptr) {
        platform.MessageBox(owner,
                            res::LoadString(res::StringId::StatisticsUnavailable).arg(file, reason),
                            MessageStyle::Ok());
        return;
    }
    // Passed by address; the entry returns only after the modal dialog has closed, so this local
    // lives long enough.
    const QString language = res::CurrentLanguage().name();
    if (entry(ANKIFUDA_VERSION, &platform, &connectionName, owner, &language) == WrongVersion) {
        platform.MessageBox(
            owner,
            res::LoadString(res::StringId::StatisticsUnavailable)
                .arg(module->fileName(), res::LoadString(res::StringId::ModuleOfAnotherVersion)),
            MessageStyle::Ok());
    }
}

} // namespace statisticswindow
