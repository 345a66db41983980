// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "deck/MaskStyle.h"
#include "dialogs/StatisticsWindow.h"
#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "settings/FileNameBytes.h"
#include "settings/SettingsStore.h"
#include "settings/TextSizes.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DeckText.h"
#include "study/DueQueue.h"
#include "study/RandomOrder.h"
#include "study/StudyReviews.h"
#include "templates/CardDialogTemplate.h"

#include <QAction>
#include <QDir>
#include <QLabel>

// The card window's study aids: uncovering one hidden piece at a time, the
// size of the card's text, random order, and the study record.

namespace Id = res::CardControl;

void CCardDlg::OnUncoverNextBlank()
{
    if (!ItemShown() || m_settings.DispMode != 0)
        return;
    const deck::BracketPair pair = deck::BracketPairAt(m_settings.Demilita);
    const deck::LineEncoding encoding = m_itemText.Encoding;
    const std::size_t hidden = deck::HiddenPieceCount(m_itemText.Raw, pair, encoding);
    if (m_uncovered >= hidden)
        return;
    ++m_uncovered;
    // Up to its last blank by the learner's own hand: the item is being
    // reviewed.
    if (m_uncovered == hidden && !m_autoDisplay.IsAutomatic())
        m_reviews->Uncovered();
    m_textLabel->setText(DeckText(
        deck::MaskItemUncovering(m_itemText.Raw, pair, deck::MaskSymbolAt(m_settings.Mask),
                                 deck::MaskWidthAt(m_settings.MaskWidth), m_uncovered, encoding),
        encoding));
    UpdateReadings();
    SpeakWhenUncovered(); // speech
}

void CCardDlg::AddStudyShortcuts()
{
    const auto add = [this](const QList<QKeySequence> &keys, void (CCardDlg::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    add({QKeySequence(Qt::Key_Period)}, &CCardDlg::OnUncoverNextBlank);
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &CCardDlg::OnLargerText);
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &CCardDlg::OnSmallerText);
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, &CCardDlg::OnTemplateTextSize);
    add({QKeySequence(Qt::Key_Y), QKeySequence(Qt::ALT | Qt::Key_Y)}, &CCardDlg::OnToggleReadings);
    add({QKeySequence(Qt::Key_S), QKeySequence(Qt::ALT | Qt::Key_S)}, &CCardDlg::OnStatistics);
    add({QKeySequence(Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}, &CCardDlg::OnSpeak);
}

void CCardDlg::OnStatistics()
{
    ReviewStore &store = m_reviews->Store();
    if (!store.Open()) {
        m_platform.MessageBox(
            this,
            res::LoadString(res::StringId::StatisticsUnavailable)
                .arg(QDir::toNativeSeparators(store.FilePath()), m_reviews->FailureReason()),
            MessageStyle::Ok());
        return;
    }
    statisticswindow::Open(m_platform, store.ConnectionName(), this);
}

void CCardDlg::SetTextSize(int textSize)
{
    m_settings.TextSize = textSize;
    QFont font = m_textLabel->font();
    font.setPointSizeF(textSize > 0 ? textSize : m_templatePointSize);
    m_textLabel->setFont(font);
}

void CCardDlg::OnLargerText()
{
    const int current = m_textLabel->font().pointSize();
    SetTextSize(LargerTextSize(current));
    StoreTextSize(m_store, m_settings.TextSize);
}

void CCardDlg::OnSmallerText()
{
    const int current = m_textLabel->font().pointSize();
    SetTextSize(SmallerTextSize(current));
    StoreTextSize(m_store, m_settings.TextSize);
}

void CCardDlg::OnTemplateTextSize()
{
    SetTextSize(0);
    StoreTextSize(m_store, m_settings.TextSize);
}

void CCardDlg::StartRandomOrder(bool resumePass)
{
    m_randomOrder->Stop();
    m_resumePass = resumePass;
    if (m_settings.RandomOrder == 1 && m_reader->IsOpen() && !m_deckEmpty && !m_ended)
        m_randomOrder->Start(FileSystemPath(m_settings.FileName));
}

void CCardDlg::OnIndexComplete()
{
    const deck::DeckIndex &index = m_randomOrder->Index();
    if (index.Count() == 0 || !m_reader->IsOpen())
        return;
    deck::ItemOrder &order = m_randomOrder->Order();
    const auto shownOffset = static_cast<deck::DeckIndex::Offset>(m_reader->CurrentItemOffset());
    const auto seed = static_cast<std::uint32_t>(m_settings.RandomSeed);
    const auto start = static_cast<std::size_t>(m_settings.RandomStart);
    const auto place = static_cast<std::size_t>(m_settings.RandomPlace);
    const auto count = static_cast<std::size_t>(m_settings.RandomCount);
    // The stored pass goes on where it was left when the deck still has as
    // many items and the item shown is still the one at its place (nothing
    // was stepped). A deck of another length shuffles into another pass,
    // whose item at that place may be the shown one only by chance.
    bool resumes = m_resumePass && m_reader->Index() == 0 && start < index.Count() &&
                   place < index.Count() && (count == 0 || count == index.Count());
    if (resumes) {
        order.BeginAt(index.Count(), seed, place, start);
        resumes = index.OffsetOf(order.Current()) == shownOffset;
    }
    m_resumePass = false;
    // Otherwise a new pass begins with the item on show, wherever the deck
    // was opened, so that the pass holds it once, as its first.
    const std::optional<std::size_t> shown =
        resumes || !ItemShown() ? std::nullopt : index.FirstItemFrom(shownOffset);
    if (shown)
        order.BeginWith(index.Count(), m_platform.Random(), *shown);
    else if (!resumes)
        order.BeginBefore(index.Count(), m_platform.Random());
    if (resumes || shown) {
        // Due items on show keep their own number and way back.
        if (ItemShown() && !ShowsDueItems())
            ShowNumber(static_cast<int>(order.Current()) + 1);
        if (!m_autoDisplay.IsAutomatic() && !ShowsDueItems())
            Enable(Id::Previous, order.CanGoBack());
    }
}

bool CCardDlg::InRandomOrder() const
{
    return m_settings.RandomOrder == 1 && m_randomOrder->Ready() && ItemShown();
}

bool CCardDlg::InRandomPass() const
{
    return InRandomOrder() && m_randomOrder->Order().Started();
}

bool CCardDlg::ShowItemInOrder(std::size_t item)
{
    const deck::DeckIndex &index = m_randomOrder->Index();
    return ShowItem(m_reader->ReadFrom(static_cast<deck::DeckReader::Offset>(index.OffsetOf(item))),
                    item + 1);
}

bool CCardDlg::CanGoBack() const
{
    if (ShowsDueItems())
        return m_due->CanGoBack();
    return InRandomPass() ? m_randomOrder->Order().CanGoBack() : m_reader->Index() != 0;
}
