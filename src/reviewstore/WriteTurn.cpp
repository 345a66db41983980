// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/WriteTurn.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <atomic>
#include <mutex>
#include <thread>

namespace writeturn {

namespace {

std::mutex &Turn()
{
    static std::mutex turn;
    return turn;
}

std::atomic<int> &StudyWaiting()
{
    static std::atomic<int> waiting{0};
    return waiting;
}

std::atomic<bool> &HoldsLong()
{
    static std::atomic<bool> holds{false};
    return holds;
}

} // namespace

StudyTurn::StudyTurn()
{
    // The study says it waits before it looks for a long turn, and the
    // background says it takes one before it looks whether the study waits:
    // one of them sees the other, so the study never waits through it.
    ++StudyWaiting();
    m_held = !HoldsLong();
    if (m_held)
        Turn().lock();
    else
        --StudyWaiting();
}

StudyTurn::~StudyTurn()
{
    if (!m_held)
        return;
    Turn().unlock();
    --StudyWaiting();
}

void TakeBackgroundTurn()
{
    // A mutex hands itself to whoever asks first: the study is let in.
    while (StudyWaiting() > 0)
        std::this_thread::yield();
    Turn().lock();
}

void EndBackgroundTurn()
{
    Turn().unlock();
}

bool StudyWaits()
{
    return StudyWaiting() > 0;
}

void LongHoldBegins()
{
    HoldsLong() = true;
}

void LongHoldEnds()
{
    HoldsLong() = false;
}

bool BackgroundHoldsLong()
{
    return HoldsLong();
}

void HelperThreadGivesWay()
{
#ifdef __linux__
    // A thread's nice value is its own on Linux.
    constexpr int Nice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Nice);
#endif
}

namespace {

struct Folds
{
    std::mutex mutex;
    int running = 0;
    std::optional<deck::FileIdentity> last;
};

Folds &TheFolds()
{
    static Folds folds;
    return folds;
}

} // namespace

void FoldBegins()
{
    Folds &folds = TheFolds();
    const std::lock_guard lock(folds.mutex);
    ++folds.running;
}

void FoldEnds(const std::optional<deck::FileIdentity> &folded)
{
    Folds &folds = TheFolds();
    const std::lock_guard lock(folds.mutex);
    --folds.running;
    folds.last = folded;
}

std::atomic<int> &BackgroundFolders()
{
    static std::atomic<int> folders{0};
    return folders;
}

void BackgroundFoldsBegin()
{
    ++BackgroundFolders();
}

void BackgroundFoldsEnd()
{
    --BackgroundFolders();
}

bool BackgroundFolds()
{
    return BackgroundFolders() > 0;
}

bool FoldedHere(const deck::FileIdentity &now)
{
    Folds &folds = TheFolds();
    const std::lock_guard lock(folds.mutex);
    return folds.running > 0 || folds.last == now;
}

} // namespace writeturn
