// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/RegularFile.h"

#include <optional>

// The writers of the review store in this program take turns, and the
// study's review goes first: the sync folder's thread writes in short
// transactions, each in a turn of its own, and ends the one it is in as soon
// as a review of the study waits, so that a key press never waits on the
// database's own retries (which sleep whole milliseconds at a time).
namespace writeturn {

// The study's turn, for as long as it lives: taken as soon as the
// background's transaction ends, unless the background holds the store for
// a long transaction (HoldsLong): then the study does not wait (Held() is
// false) and keeps its review for later.
class StudyTurn
{
public:
    StudyTurn();
    ~StudyTurn();
    StudyTurn(const StudyTurn &) = delete;
    StudyTurn &operator=(const StudyTurn &) = delete;
    bool Held() const { return m_held; }

private:
    bool m_held = false;
};

// The background's turn: Take waits while the study writes or waits to.
void TakeBackgroundTurn();
void EndBackgroundTurn();
// True while the study waits for its turn: the background ends its
// transaction now.
bool StudyWaits();
// The background holds the store for one long transaction (a large import
// in one piece), which does not end early: the study does not wait for it.
// Begun before the background takes its turn, ended after it ends it.
void LongHoldBegins();
// The calling thread, a helper of the background's, gives way to every
// other of the program: on a machine with few cores to spare, the window's
// thread is not kept waiting for a core.
void HelperThreadGivesWay();
void LongHoldEnds();
bool BackgroundHoldsLong();

// The background folds its log into the store's file out of turn, which
// changes the file's size and time as a copy written over it would: the
// store takes the file as still its own while a fold runs, and as the last
// fold left it.
void FoldBegins();
void FoldEnds(const std::optional<deck::FileIdentity> &folded);
bool FoldedHere(const deck::FileIdentity &now);
// While a background writer folds the log (from its first transaction to its
// end), the study leaves the folding to it: a fold after a review would
// keep the key press waiting on a log the background filled.
void BackgroundFoldsBegin();
void BackgroundFoldsEnd();
bool BackgroundFolds();

} // namespace writeturn
