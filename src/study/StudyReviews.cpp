// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/StudyReviews.h"

#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "settings/Settings.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>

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
        return LoadString(Id::ReviewStoreBusy);
    case ReviewStoreProblem::DiskFull:
        return LoadString(Id::ReviewStoreDiskFull);
    case ReviewStoreProblem::NewerVersion:
        return LoadString(Id::ReviewStoreNewer);
    case ReviewStoreProblem::None:
    case ReviewStoreProblem::Other:
        break;
    }
    return LoadString(Id::ReviewStoreOther).arg(failure.Detail);
}

} // namespace

StudyReviews::StudyReviews(const Settings &settings, Platform &platform, QWidget *owner)
    : m_settings(settings)
    , m_platform(platform)
    , m_owner(owner)
{}

StudyReviews::~StudyReviews() = default;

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
    const ReviewedItem item{*shown, deckKey, m_shownOffset};
    if (Store().Record(item, *rating, m_platform.Now(), Scheduler()))
        return true;
    ReportFailure();
    return false;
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
    if (m_reported || m_settings.DueFirst != 1 || !m_store)
        return;
    m_reported = true;
    const QString text = res::LoadString(res::StringId::ReviewStoreUnusable)
                             .arg(QDir::toNativeSeparators(m_store->FilePath()), FailureReason());
    m_platform.MessageBox(m_owner, text, MessageStyle::Ok());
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
