// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The writers of the review store in this program take turns, and the
// study's review goes first: the sync folder's thread writes in short
// transactions, each in a turn of its own, and ends the one it is in as soon
// as a review of the study waits, so that a key press never waits on the
// database's own retries (which sleep whole milliseconds at a time).
namespace writeturn {

// The study's turn, for as long as it lives: taken as soon as the
// background's transaction ends.
class StudyTurn
{
public:
    StudyTurn();
    ~StudyTurn();
    StudyTurn(const StudyTurn &) = delete;
    StudyTurn &operator=(const StudyTurn &) = delete;
};

// The background's turn: Take waits while the study writes or waits to.
void TakeBackgroundTurn();
void EndBackgroundTurn();
// True while the study waits for its turn: the background ends its
// transaction now.
bool StudyWaits();

} // namespace writeturn
