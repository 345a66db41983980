// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportCommand.h"

#include "exchange/ImportMessages.h"
#include "exchange/PackageImport.h"
#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>

#include <cstdio>

int RunImport(const QString &file, const QString &folder)
{
    exchange::ImportOptions options;
    options.Folder = folder;
    options.StorePath = ReviewStore::DefaultFilePath();
    options.Progress = [](int percent) {
        const QString line = res::LoadString(res::StringId::Importing).arg(percent);
        std::fprintf(stderr, "\r%s", line.toLocal8Bit().constData());
        std::fflush(stderr);
    };
    QDir().mkpath(folder);
    const exchange::ImportOutcome outcome = exchange::ImportFile(file, options);
    std::fputs("\n", stderr);
    if (outcome.Problem != exchange::ImportProblem::None) {
        std::fprintf(stderr, "%s\n",
                     exchange::ImportFailure(file, outcome).toLocal8Bit().constData());
        return 1;
    }
    std::fputs(exchange::ImportSummary(file, outcome).toLocal8Bit().constData(), stdout);
    return 0;
}
