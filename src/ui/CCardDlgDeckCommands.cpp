// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "artwork/Artwork.h"
#include "dialogs/EditorLauncher.h"
#include "platform/Platform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DueQueue.h"
#include "study/RandomOrder.h"
#include "templates/CardDialogTemplate.h"
#include "ui/DeckFileRequest.h"

#include <QAbstractButton>

// The card window's deck commands: another deck ("&V"), the deck out for
// editing ("&C") and shown again ("&X"), a file for the editor ("&G"), and
// automatic display ("&J", "&K") with its timer.

namespace Id = res::CardControl;
using res::IconId;

void CCardDlg::OnOK()
{
    const std::optional<QString> chosen =
        m_platform.OpenFile(this, DeckFileRequest(m_checkFileCommand.Folder()));
    if (chosen)
        ChangeDeck(*chosen);
}

void CCardDlg::ChangeDeck(const QString &path)
{
    // A deck handed over by a later start may come while the cards turn by
    // themselves; the new deck starts by hand, as a deck chosen with "&V".
    EndAutomaticDisplay();
    m_settings.FileName = path;
    m_settings.StartUp = 0; // for this run: the next start still resumes as stored
    if (ReopenDeck())
        EnterDeckState(m_deckMissing ? DeckState::Missing : DeckState::Shown);
}

void CCardDlg::OnEditDeck()
{
    m_randomOrder->Stop();
    ForgetDueItems();
    m_due->Close();
    if (m_reader->IsOpen())
        m_reader->Close();
    m_deckEmpty = false;
    ShowMessage(res::StringId::RedisplayAfterEditing);
    EnterDeckState(DeckState::OutForEditing);
    if (!m_platform.OpenDocument(m_settings.FileName)) {
        m_platform.MessageBox(this, res::LoadString(res::StringId::ShellFailed),
                              MessageStyle::IconStop());
        return;
    }
    m_settings.StartUp = 0;
    Button(Id::Redisplay)->setFocus();
}

void CCardDlg::OnRedisplay()
{
    m_settings.StartUp = 0;
    if (!ReopenDeck())
        return;
    if (m_deckMissing) {
        EnterDeckState(DeckState::Missing);
        Button(Id::ChangeDeck)->setFocus();
        return;
    }
    EnterDeckState(DeckState::Shown);
    Button(m_deckEmpty ? Id::EditDeck : Id::Next)->setFocus();
}

void CCardDlg::OnAutoManual()
{
    if (Button(Id::AutoManual)->isChecked())
        StartAutoDisplay();
    else
        StopAutoDisplay();
    repaint(m_indicatorRect); // the indicator tells the new mode at once
}

void CCardDlg::EndAutomaticDisplay()
{
    if (m_autoDisplay.IsAutomatic()) {
        Button(Id::AutoManual)->setChecked(false);
        OnAutoManual();
    }
}

void CCardDlg::StartAutoDisplay()
{
    if (!m_autoDisplay.Start(m_settings.Sapn)) {
        m_platform.MessageBox(this, res::LoadString(res::StringId::TimerUnavailable),
                              MessageStyle::Ok());
        m_platform.PostQuit(0);
    }
    // Revealing, marking, the options, help and quitting stay as they were.
    QWidget *focused = focusWidget();
    m_buttons->ShowAutomatic(true);
    // Qt hands the focus of a disabled button on to the next one, where
    // Enter would reveal or mark items: it waits on "&J" instead, and goes
    // back when the display stops.
    if (focused != nullptr && !focused->isEnabled()) {
        m_focusBeforeAutomatic = focused;
        Button(Id::AutoManual)->setFocus();
    }
}

void CCardDlg::StopAutoDisplay()
{
    m_autoDisplay.Stop();
    m_buttons->ShowAutomatic(false);
    Enable(Id::Previous, CanGoBack());
    Enable(Id::ShowOriginal, m_settings.DispMode == 0);
    if (m_focusBeforeAutomatic && m_focusBeforeAutomatic->isEnabled() &&
        focusWidget() == Button(Id::AutoManual))
        m_focusBeforeAutomatic->setFocus();
    m_focusBeforeAutomatic.clear();
}

void CCardDlg::OnAutoShowsOriginal()
{
    const bool showsOriginal = Button(Id::AutoShowsOriginal)->isChecked();
    m_autoDisplay.SetShowsOriginal(showsOriginal);
    m_buttons->SetIcon(Id::AutoShowsOriginal,
                       showsOriginal ? IconId::OriginalShown : IconId::OriginalHidden);
    if (m_settings.DispMode != 0)
        return;
    // While the display runs, the ticks show the original; "&N" waits.
    if (showsOriginal && m_autoDisplay.IsAutomatic())
        Enable(Id::ShowOriginal, false);
    else if (!showsOriginal && ItemShown())
        Enable(Id::ShowOriginal, true);
}

void CCardDlg::OnTimer(int timerId)
{
    if (timerId != AutoDisplayTimerId || m_ended)
        return;
    // Speech: the card turns once it has been spoken.
    if (Speaking()) {
        m_autoStepWaits = true;
        return;
    }
    switch (m_autoDisplay.NextStep(m_settings.DispMode)) {
    case AutoDisplay::Step::NextItem:
        AdvanceItem();
        break;
    case AutoDisplay::Step::Original:
        ShowOriginalText();
        break;
    }
}

void CCardDlg::OnEditFile()
{
    const EditorLauncher editor(m_platform, m_settings);
    QAbstractButton *button = Button(Id::EditFile);
    if (!editor.EditorIsSet(this)) {
        button->setFocus();
        return;
    }
    const std::optional<QString> chosen =
        m_platform.OpenFile(this, EditorLauncher::EditFileRequest());
    if (!chosen)
        return;
    // The shown deck is edited with "&C", which also closes it first. A
    // space stays refused, as users of the program know it.
    if (IsShownDeckPath(*chosen, m_settings.FileName))
        m_platform.MessageBox(this, res::LoadString(res::StringId::IsShownDeck),
                              MessageStyle::Ok());
    else if (chosen->contains(QLatin1Char(' ')))
        m_platform.MessageBox(this, res::LoadString(res::StringId::PathHasSpace),
                              MessageStyle::Ok());
    else
        editor.Start(this, *chosen);
    button->setFocus();
}
