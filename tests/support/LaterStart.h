// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <future>

// A later start of the program, made in this test process as another process
// would make it. Its guard waits for the running copy's answer, which a
// running copy in this process gives from this thread's event loop: the
// later start therefore knocks from a thread of its own while this thread
// goes on handling events.
inline SingleInstanceGuard::Start
LaterStart(const QString &key, const QString &folder, const QString &deck = QString(),
           std::chrono::milliseconds answerTimeout = SingleInstanceGuard::DefaultAnswerTimeout)
{
    std::future<SingleInstanceGuard::Start> start = std::async(std::launch::async, [=] {
        SingleInstanceGuard later(key, folder);
        later.SetAnswerTimeout(answerTimeout);
        return later.TryToBeFirst(deck);
    });
    while (start.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return start.get();
}
