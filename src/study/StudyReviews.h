// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "deck/RegularFile.h"
#include "review/FsrsScheduler.h"
#include "review/ReviewSignal.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class Platform;
class QWidget;
class ReviewStore;
struct Settings;

// What the card window keeps of reviews: the item on show and whether the
// learner reviewed it (review::ReviewSignal), the scheduler of the settings,
// and the review store, made at its first use in the user's data folder.
//
// Reviews are recorded whether or not items due come first, so that the
// record is complete when the learner turns that on; a store that cannot be
// used is reported only to a learner who has it on (once a run), and never
// stops the study.
class StudyReviews
{
public:
    StudyReviews(const Settings &settings, Platform &platform, QWidget *owner);
    ~StudyReviews();
    StudyReviews(const StudyReviews &) = delete;
    StudyReviews &operator=(const StudyReviews &) = delete;

    ReviewStore &Store();

    // The deck now shown, as the settings name it, and which file that is.
    void SetDeck(const QString &deckPath, const deck::FileIdentity &file);
    // The name its items are filed under in the store: worked out once for
    // the path and the file it names.
    const QString &DeckKey();

    // An item is on show: its text as read and where it was read from.
    void Show(std::string_view itemText, std::int64_t offset);
    // The learner uncovered all of its hidden words, or marked it.
    void Uncovered() { m_signal.Uncovered(); }
    void Marked() { m_signal.Marked(); }
    // The learner leaves the item on show: its review, if it was one, is
    // recorded now. True when a review was recorded.
    bool Leave();

    // Where today ends by the platform's clock, in ms since the epoch: items
    // due before then are due today.
    std::int64_t EndOfToday() const;

    // Tells the learner what went wrong with the store, once a run, when
    // items due come first.
    void ReportFailure();
    // Why the store failed last, in the learner's words.
    QString FailureReason() const;

    // The scheduler of the settings as they are now.
    const review::Scheduler &Scheduler();

private:
    const Settings &m_settings;
    Platform &m_platform;
    QWidget *m_owner;
    std::unique_ptr<ReviewStore> m_store;
    QString m_deckPath;
    deck::FileIdentity m_deckFile;
    std::optional<QString> m_deckKey;
    review::ReviewSignal m_signal;
    std::optional<deck::ItemFingerprint> m_shown;
    std::int64_t m_shownOffset = 0;
    QString m_shownDeckPath;
    // The scheduler of the retention and weights it was made for.
    std::optional<review::Scheduler> m_scheduler;
    int m_schedulerRetention = 0;
    QString m_schedulerWeights;
    bool m_reported = false;
    // The local day EndOfToday worked out last, in ms since the epoch; the
    // day ends before it begins until then.
    mutable std::int64_t m_todayBeginsMs = 0;
    mutable std::int64_t m_todayEndsMs = 0;
};
