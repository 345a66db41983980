// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DueQueue.h"
#include "study/RandomOrder.h"
#include "study/StudyReviews.h"
#include "templates/CardDialogTemplate.h"

#include <QLabel>
#include <QTimer>
#include <QWindow>

// The card window's reviews: recording what the learner reviewed, and
// showing a deck's items due for review before its own order.

namespace Id = res::CardControl;

namespace {

// How long after a deck opens the review store looks whether another
// program wrote to it: the look stays off the way to the first item.
constexpr int StoreCheckDelayMs = 250;

} // namespace

void CCardDlg::LeaveShownItem()
{
    if (m_reviews->Leave() && m_settings.DueFirst == 1)
        ShowDueCount();
}

bool CCardDlg::ShowFirstDueItem(const deck::ReadResult &opened, const std::filesystem::path &path)
{
    if (m_settings.DueFirst != 1 || !opened.HasItem() || m_ended)
        return false;
    const bool shown = BeginDueItems(opened, path);
    // Counting reads every due item's entry: at the start, after the first
    // card is painted.
    if (m_textPainted)
        ShowDueCount();
    LookForOtherWritersSoon();
    return shown;
}

bool CCardDlg::BeginDueItems(const deck::ReadResult &opened, const std::filesystem::path &path)
{
    if (!m_due->Begin(m_reviews->Store(), m_reviews->DeckKey(), path, m_reader->Identity(),
                      m_reviews->EndOfToday())) {
        ReportStoreFailure();
        return false;
    }
    const deck::ReadResult *due = m_due->Next();
    if (due == nullptr)
        return false;
    m_usualStart = opened;
    ShowDueItem(*due);
    return true;
}

void CCardDlg::LookForOtherWritersSoon()
{
    if (m_storeCheck == nullptr) {
        m_storeCheck = new QTimer(this);
        m_storeCheck->setSingleShot(true);
        m_storeCheck->setInterval(StoreCheckDelayMs);
        connect(m_storeCheck, &QTimer::timeout, this, &CCardDlg::LookForOtherWriters);
    }
    // Decks opened one after another are looked at once for all.
    if (!m_storeCheck->isActive())
        m_storeCheck->start();
}

void CCardDlg::LookForOtherWriters()
{
    // What another program wrote is read again: the due items that follow,
    // and the count.
    if (m_settings.DueFirst == 1 && m_reviews->Store().OthersWrote())
        ShowDueCount();
}

void CCardDlg::ShowDueItem(const deck::ReadResult &due)
{
    PutItem(due, res::LoadString(res::StringId::DueItemNumber), m_due->Offset(), m_due->Tell());
}

void CCardDlg::StepThroughDueItems()
{
    if (const deck::ReadResult *due = m_due->Next()) {
        ShowDueItem(*due);
        return;
    }
    // The deck's own order begins with the item the deck opened with.
    const deck::ReadResult opened = std::move(*m_usualStart);
    m_usualStart.reset();
    std::optional<std::size_t> number;
    if (InRandomPass())
        number = m_randomOrder->Order().Current() + 1;
    ShowItem(opened, number);
}

void CCardDlg::StepBackThroughDueItems()
{
    if (const deck::ReadResult *due = m_due->Previous())
        ShowDueItem(*due);
}

void CCardDlg::LeaveDueItems()
{
    m_usualStart.reset();
}

void CCardDlg::ForgetDueItems()
{
    m_usualStart.reset();
    m_due->Stop();
}

void CCardDlg::ReportStoreFailure()
{
    // The deck first opens as the window is about to show: the message then
    // waits until the window is on screen, and comes over it.
    const QWindow *window = windowHandle();
    if (window == nullptr || !window->isVisible()) {
        QMetaObject::invokeMethod(
            this, [this] { m_reviews->ReportFailure(); }, Qt::QueuedConnection);
        return;
    }
    m_reviews->ReportFailure();
}

void CCardDlg::ShowDueCount()
{
    std::optional<int> due;
    if (m_settings.DueFirst == 1 && m_reader->IsOpen()) {
        due = m_reviews->Store().CountDue(m_reviews->DeckKey(), m_reviews->EndOfToday());
        if (!due)
            ReportStoreFailure();
    }
    // Every opening of a deck shows the count: its text is made only when
    // the count changes.
    if (due == m_dueCountShown)
        return;
    m_dueCountShown = due;
    m_numberLabel->setToolTip(due ? res::LoadString(res::StringId::DueToday).arg(*due) : QString());
}
