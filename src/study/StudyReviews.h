// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "deck/RegularFile.h"
#include "review/FsrsScheduler.h"
#include "review/ReviewSignal.h"
#include "reviewstore/ReviewStore.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class Platform;
class RepeatingTimer;
struct StudyNotice;
struct Settings;

// What the card window keeps of reviews: the item on show and whether the
// learner reviewed it (review::ReviewSignal), the scheduler of the settings,
// and the review store, made at its first use in the user's data folder.
//
// Reviews are recorded whether or not items due come first, so that the
// record is complete when the learner turns that on. A store that cannot be
// used never stops the study. A review it cannot take is kept in memory,
// with those after it, in order, and written at the next review, at a tick
// of a timer while any is kept, and at the end of the window at the latest;
// the learner is told once a run. A store the sync folder's import holds
// for a while is no failure: the reviews are kept, untold, and written as
// soon as the import lets go of it (a short tick looks). A store that cannot give the items due is
// reported only to a learner who has them first, in the same message.
class StudyReviews
{
public:
    // tell: how the learner is told what went wrong with the store.
    using Teller = std::function<void(const StudyNotice &)>;
    StudyReviews(const Settings &settings, Platform &platform, Teller tell);
    // Writes the reviews still kept, a last time.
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
    // Runs after a tick wrote the last of the reviews kept.
    void OnKeptWritten(std::function<void()> written) { m_keptWritten = std::move(written); }
    // The learner leaves the item on show: its review, if it was one, is
    // recorded now (after those kept). True when a review was recorded.
    bool Leave();
    // The rating of the review recorded (or kept) last.
    std::optional<review::Rating> LastRating() const { return m_lastRating; }
    // Where the item on show was read from.
    std::int64_t ShownOffset() const { return m_shownOffset; }

    // --- Taking reviews back, within the run ---
    // Forgets the review the item on show would be when left; true when it
    // was one.
    bool DropPending();
    // The reviews of this run that may be taken back, the last one last.
    std::size_t Undoable() const { return m_undoable.size(); }
    // Takes back the last review: the store forgets it and the item's
    // memory is as before; one still kept in memory is dropped. False when
    // there is none, or the store could not take it back.
    bool TakeBackLast();
    // Reviews left before now are no longer taken back.
    void ClearUndo() { m_undoable.clear(); }

    // Where today ends by the platform's clock, in ms since the epoch: items
    // due before then are due today.
    std::int64_t EndOfToday() const;

    // Tells the learner what went wrong with the store, once a run, when
    // items due come first.
    void ReportFailure();
    // The period of the timer that writes kept reviews.
    static constexpr std::chrono::milliseconds RetryPeriod{3000};
    // Its period while the sync folder's import holds the store.
    static constexpr std::chrono::milliseconds HeldPeriod{100};
    // Reviews kept that a review, or a tick, writes at most: many kept
    // while the store was held would keep the key press waiting.
    static constexpr std::size_t KeptAtOnce = 2;
    // Why the store failed last, in the learner's words.
    QString FailureReason() const;
    // The scheduler of the learner's retention and weights (the defaults
    // where the stored weights cannot be used).
    const review::Scheduler &Scheduler();

private:
    // A review not written yet.
    struct KeptReview
    {
        ReviewedItem Item;
        review::Rating Rating;
        QDateTime When;
        std::uint64_t Number; // of the review, in the run
    };
    // A review that may be taken back: what it wrote, once written.
    struct UndoableReview
    {
        std::uint64_t Number;
        std::optional<RecordedReview> Written;
    };

    // Writes the kept reviews, oldest first, until one fails or `most` are
    // written; true when none is kept any longer.
    bool WriteKept(std::size_t most = std::numeric_limits<std::size_t>::max());
    void RetryTick();
    void Tell();

private:
    const Settings &m_settings;
    Platform &m_platform;
    Teller m_tell;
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
    std::deque<KeptReview> m_kept;
    std::vector<UndoableReview> m_undoable;
    std::uint64_t m_reviewNumber = 0;
    std::optional<review::Rating> m_lastRating;
    std::unique_ptr<RepeatingTimer> m_retry;
    std::chrono::milliseconds m_retryPeriod{0};
    std::int64_t m_lastTryMs = 0;
    bool m_keptBehind = false; // the last write stopped at its most, not failed
    std::function<void()> m_keptWritten;
    // The local day EndOfToday worked out last, in ms since the epoch; the
    // day ends before it begins until then.
    mutable std::int64_t m_todayBeginsMs = 0;
    mutable std::int64_t m_todayEndsMs = 0;
};
