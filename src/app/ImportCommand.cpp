// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportCommand.h"

#include "exchange/ImportMessages.h"
#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "ui/ExchangeCalls.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Loads the import calls at run time, runs one import with them, and sends progress and errors to
// stderr, so that stdout carries only the summary of a successful import.
int RunImport(const QString &file, const QString &folder)
{
    exchange::ImportOptions options;
    options.Folder = folder;
    options.StorePath = ReviewStore::DefaultFilePath();
    options.Progress = [](int percent) {
        const QString line = res::LoadString(res::StringId::Importing).arg(percent);
        // The carriage return makes each percentage overwrite the one before.
        std::fprintf(stderr, "\r%s", line.toLocal8Bit().constData());
        std::fflush(stderr);
    };
    QString unloaded;
    const exchangecalls::Calls *calls =
        exchangecalls::Load(QCoreApplication::applicationFilePath(), unloaded);
    if (calls == nullptr) {
        std::fprintf(stderr, "%s\n",
                     res::LoadString(res::StringId::ImportFailed)
                         .arg(QDir::toNativeSeparators(file), unloaded)
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    // Made only once the calls are loaded, so a failed load leaves no new folder behind.
    QDir().mkpath(folder);
    const exchange::ImportOutcome outcome = calls->ImportFile(file, options);
    // Ends the progress line, which has no line break of its own.
    std::fputs("\n", stderr);
    if (outcome.Problem != exchange::ImportProblem::None) {
        std::fprintf(stderr, "%s\n",
                     exchange::ImportFailure(file, outcome).toLocal8Bit().constData());
        return 1;
    }
    std::fputs(exchange::ImportSummary(file, outcome).toLocal8Bit().constData(), stdout);
    return 0;
}
