// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/StudyReviews.h"

#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "settings/Settings.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/StudyNotice.h"

#include <QDir>

#include <algorithm>
#include <thread>

namespace {

QString ReasonOf(const ReviewStoreFailure &failure)
{
    using res::LoadString;
    namespace Id = res::StringId;
    switch (failure.Problem) {
    case ReviewStoreProblem::CannotWrite:
        return LoadString(Id::ReviewStoreCannotWrite);
    case ReviewStoreProblem::Damaged:
        return LoadString(Id::ReviewStoreDamaged);
    case ReviewStoreProblem::Busy:
    case ReviewStoreProblem::HeldLong:
        return LoadString(Id::ReviewStoreBusy);
    case ReviewStoreProblem::DiskFull:
        return LoadString(Id::ReviewStoreDiskFull);
    case ReviewStoreProblem::NewerVersion:
        return LoadString(Id::ReviewStoreNewer);
    case ReviewStoreProblem::Replaced:
        return LoadString(Id::ReviewStoreReplaced);
    case ReviewStoreProblem::None:
    case ReviewStoreProblem::Other:
        break;
    }
    return LoadString(Id::ReviewStoreOther).arg(failure.Detail);
}

} // namespace

StudyReviews::StudyReviews(const Settings &settings, Platform &platform, Teller tell)
    : m_settings(settings)
    , m_platform(platform)
    , m_tell(std::move(tell))
{}

StudyReviews::~StudyReviews()
{
    // The last chance for the kept reviews: another program that holds the
    // file is waited for a little longer than at a review.
    // The sync folder's import that holds it is waited for, a while.
    constexpr int LastTries = 8;
    constexpr int HeldWaits = 3000;
    for (int tries = 0, waits = 0; !m_kept.empty() && tries < LastTries;) {
        if (WriteKept())
            break;
        const ReviewStoreProblem problem = Store().Failure().Problem;
        if (problem == ReviewStoreProblem::HeldLong && ++waits < HeldWaits)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        else if (problem == ReviewStoreProblem::Busy)
            ++tries;
        else
            break;
    }
}

ReviewStore &StudyReviews::Store()
{
    if (!m_store)
        m_store = std::make_unique<ReviewStore>(ReviewStore::DefaultFilePath());
    return *m_store;
}

void StudyReviews::SetDeck(const QString &deckPath, const deck::FileIdentity &file)
{
    // The same path may name another file now, through another link: the
    // key is the file's own path.
    const bool sameFile = file.Device == m_deckFile.Device && file.File == m_deckFile.File;
    if (deckPath == m_deckPath && sameFile)
        return;
    m_deckPath = deckPath;
    m_deckFile = file;
    m_deckKey.reset();
}

const QString &StudyReviews::DeckKey()
{
    if (!m_deckKey)
        m_deckKey = ReviewStore::DeckPathKey(m_deckPath);
    return *m_deckKey;
}

void StudyReviews::Show(std::string_view itemText, std::int64_t offset)
{
    m_signal.Show();
    m_shown = deck::LineFingerprintOf(itemText);
    m_shownOffset = offset;
    m_shownDeckPath = m_deckPath;
}

bool StudyReviews::Leave()
{
    const std::optional<review::Rating> rating = m_signal.Leave();
    const std::optional<deck::ItemFingerprint> shown = std::exchange(m_shown, std::nullopt);
    if (!rating || !shown)
        return false;
    // The deck the item was shown in, which another may have replaced by now.
    const QString deckKey =
        m_shownDeckPath == m_deckPath ? DeckKey() : ReviewStore::DeckPathKey(m_shownDeckPath);
    m_lastRating = rating;
    const std::uint64_t number = ++m_reviewNumber;
    m_undoable.push_back({number, std::nullopt});
    m_kept.push_back({{*shown, deckKey, m_shownOffset}, *rating, m_platform.Now(), number});
    if (WriteKept(KeptAtOnce + 1)) {
        m_retry.reset(); // outside its own tick
        return true;
    }
    // Kept while the store was held, or more than a review writes: no
    // failure the learner needs to hear of.
    const bool held = m_keptBehind || Store().Failure().Problem == ReviewStoreProblem::HeldLong;
    if (!m_retry) {
        m_retryPeriod = held ? HeldPeriod : RetryPeriod;
        m_retry = m_platform.StartTimer(m_retryPeriod, [this] { RetryTick(); });
    }
    if (!held)
        Tell();
    return false;
}

void StudyReviews::RetryTick()
{
    if (m_kept.empty())
        return;
    // A store that failed otherwise is asked again at the pace of a failure.
    if (m_retryPeriod != RetryPeriod && !m_keptBehind &&
        Store().Failure().Problem != ReviewStoreProblem::HeldLong &&
        m_platform.NowMs() - m_lastTryMs < RetryPeriod.count())
        return;
    if (WriteKept(KeptAtOnce) && m_keptWritten)
        m_keptWritten();
}

bool StudyReviews::WriteKept(std::size_t most)
{
    // In order: each review reads the memory state the one before it wrote.
    m_lastTryMs = m_platform.NowMs();
    m_keptBehind = false;
    for (std::size_t written = 0; !m_kept.empty(); ++written) {
        if (written == most) {
            m_keptBehind = true;
            return false;
        }
        const KeptReview &kept = m_kept.front();
        RecordedReview recorded;
        if (!Store().Record(kept.Item, kept.Rating, kept.When, Scheduler(), &recorded))
            return false;
        const auto undoable = std::find_if(
            m_undoable.rbegin(), m_undoable.rend(),
            [&kept](const UndoableReview &review) { return review.Number == kept.Number; });
        if (undoable != m_undoable.rend())
            undoable->Written = std::move(recorded);
        m_kept.pop_front();
    }
    return true;
}

bool StudyReviews::DropPending()
{
    const bool pending = m_signal.Leave().has_value();
    m_signal.Show();
    return pending;
}

bool StudyReviews::TakeBackLast()
{
    if (m_undoable.empty())
        return false;
    const UndoableReview &last = m_undoable.back();
    if (last.Written) {
        if (!Store().TakeBack(*last.Written))
            return false;
    } else {
        // Still kept in memory, the newest of them: it is never written.
        if (m_kept.empty() || m_kept.back().Number != last.Number)
            return false;
        m_kept.pop_back();
    }
    m_undoable.pop_back();
    return true;
}

std::int64_t StudyReviews::EndOfToday() const
{
    // The local day is worked out once a day: that takes the time zone's
    // rules; until it ends, a look at the clock tells it still holds.
    const std::int64_t nowMs = m_platform.NowMs();
    if (nowMs < m_todayBeginsMs || nowMs >= m_todayEndsMs) {
        const QDate today = m_platform.Now().toLocalTime().date();
        m_todayBeginsMs = QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch();
        m_todayEndsMs = QDateTime(today.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    }
    return m_todayEndsMs;
}

void StudyReviews::ReportFailure()
{
    if (m_settings.DueFirst == 1)
        Tell();
}

void StudyReviews::Tell()
{
    if (m_reported || !m_store)
        return;
    m_reported = true;
    m_tell({res::StringId::ReviewStoreUnusable,
            {QDir::toNativeSeparators(m_store->FilePath()), FailureReason()}});
}

QString StudyReviews::FailureReason() const
{
    return m_store ? ReasonOf(m_store->Failure()) : QString();
}

const review::Scheduler &StudyReviews::Scheduler()
{
    if (!m_scheduler || m_schedulerRetention != m_settings.Retention ||
        m_schedulerWeights != m_settings.ReviewWeights) {
        // Weights that cannot be used (written into the settings file by
        // hand) give way to the scheduler's own; the options dialog says why.
        const review::ParsedParameters weights =
            review::ParseParameters(m_settings.ReviewWeights.toStdString());
        m_scheduler.emplace(weights.Values.value_or(review::DefaultParameters()),
                            m_settings.Retention / 100.0);
        m_schedulerRetention = m_settings.Retention;
        m_schedulerWeights = m_settings.ReviewWeights;
    }
    return *m_scheduler;
}
