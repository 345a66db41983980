// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardButtons.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/CardDialogTemplate.h"
#include "templates/Mnemonic.h"

#include <QAbstractButton>

namespace Id = res::CardControl;
using res::IconId;

namespace {

// The icon each button starts with, in the order they are set.
struct StartIcon
{
    int control;
    IconId icon;
};
// The constructor takes its set of buttons from this table as well, so a control without a row
// here has no entry in m_buttons, and Enable, SetIcon and SetToolTips would go through a null
// pointer for it.
constexpr StartIcon StartIcons[] = {
    {Id::Next, IconId::NextItem},
    {Id::Previous, IconId::PreviousItem},
    {Id::Quit, IconId::Quit},
    {Id::First, IconId::FirstItem},
    {Id::ShowOriginal, IconId::ShowOriginal},
    {Id::ChangeDeck, IconId::ChangeDeck},
    {Id::AddToCheckFile, IconId::AddToCheckFile},
    {Id::EditDeck, IconId::EditDeck},
    {Id::Redisplay, IconId::Redisplay},
    {Id::Options, IconId::Options},
    {Id::HelpContents, IconId::HelpContents},
    {Id::EditFile, IconId::EditFile},
    {Id::DeleteFile, IconId::DeleteFile},
    {Id::AutoManual, IconId::ManualDisplay},
    {Id::AutoShowsOriginal, IconId::OriginalHidden},
    {Id::GoToNumber, IconId::Application},
};

// The tooltip of each button, in the order they are registered.
struct ToolTip
{
    int control;
    int string;
};
// Each control named here needs a row in StartIcons too, because SetToolTips uses what Button
// returns without a check.
constexpr ToolTip ToolTips[] = {
    {Id::Redisplay, res::StringId::TipRedisplay},
    {Id::EditDeck, res::StringId::TipEditDeck},
    {Id::Previous, res::StringId::TipPrevious},
    {Id::Next, res::StringId::TipNext},
    {Id::First, res::StringId::TipFirst},
    {Id::AddToCheckFile, res::StringId::TipAddToCheckFile},
    {Id::ShowOriginal, res::StringId::TipShowOriginal},
    {Id::ChangeDeck, res::StringId::TipChangeDeck},
    {Id::Quit, res::StringId::TipQuit},
    {Id::Options, res::StringId::TipOptions},
    {Id::AutoManual, res::StringId::TipAutoManual},
    {Id::AutoShowsOriginal, res::StringId::TipAutoShowsOriginal},
    {Id::EditFile, res::StringId::TipEditFile},
    {Id::DeleteFile, res::StringId::TipDeleteFile},
    {Id::HelpContents, res::StringId::TipHelpContents},
    {Id::GoToNumber, res::StringId::TipGoToNumber},
};

} // namespace

CardButtons::CardButtons(const QHash<int, QWidget *> &controls)
{
    for (const StartIcon &start : StartIcons)
        m_buttons.insert(start.control,
                         qobject_cast<QAbstractButton *>(controls.value(start.control)));
    // A control that is absent from the hash, or is no QAbstractButton, has been stored as null.
    // The assertion catches both in debug builds and is compiled out where assertions are off.
    Q_ASSERT(!m_buttons.values().contains(nullptr));
}

// The id must be one from StartIcons: Button gives null for others, and the pointer is used
// unchecked.
void CardButtons::Enable(int id, bool enabled)
{
    Button(id)->setEnabled(enabled);
}

void CardButtons::SetIcon(int id, IconId icon)
{
    // Icon buttons show the 32-pixel picture, as icon buttons do on Windows.
    QAbstractButton *button = Button(id);
    button->setIcon(res::ArtworkIcon(icon));
    button->setIconSize(QSize(32, 32));
}

void CardButtons::SetStartIcons()
{
    for (const StartIcon &start : StartIcons)
        SetIcon(start.control, start.icon);
}

void CardButtons::SetToolTips()
{
    for (const ToolTip &tip : ToolTips) {
        QAbstractButton *button = Button(tip.control);
        const QString text = res::LoadString(tip.string);
        // The buttons show no caption: the tooltip names the key, and a
        // screen reader names each button as its tooltip does.
        const QChar key = res::MnemonicOf(button->property("caption").toString());
        // Both arguments are filled in by one call, so a percent sign and digit inside the text
        // are not taken for a place marker. Without a key the tooltip is the plain text.
        const QString named =
            key.isNull() ? text : res::LoadString(res::StringId::TipWithKey).arg(text, key);
        button->setToolTip(named);
        button->setAccessibleName(named);
    }
}

// With OutForEditing, shown is false, so of the buttons set here only Redisplay and GoToNumber end
// up enabled. GoToNumber is enabled in each state, and Next and First whenever a deck is shown, so
// DisableForEmptyDeck has to come after this call, not before it.
void CardButtons::ShowDeckState(DeckState state, bool offersOriginal, bool offersCheckFile)
{
    const bool shown = state == DeckState::Shown;
    Enable(Id::Next, shown);
    Enable(Id::First, shown);
    Enable(Id::Previous, false);
    Enable(Id::ShowOriginal, shown && offersOriginal);
    Enable(Id::AddToCheckFile, shown && offersCheckFile);
    Enable(Id::ChangeDeck, state != DeckState::OutForEditing);
    Enable(Id::EditDeck, shown);
    Enable(Id::Redisplay, state == DeckState::OutForEditing);
    Enable(Id::AutoManual, shown);
    // Only a deck without items takes the go-to-number button away.
    Enable(Id::GoToNumber, true);
}

// Leaves EditDeck and ChangeDeck as they are, so an empty deck can still be edited or exchanged
// for another.
void CardButtons::DisableForEmptyDeck()
{
    for (const int id : {Id::Next, Id::First, Id::Previous, Id::ShowOriginal, Id::AddToCheckFile,
                         Id::AutoManual, Id::GoToNumber})
        Enable(id, false);
}

void CardButtons::ShowAutomatic(bool automatic)
{
    // Passing false enables these five whatever the deck state, so it suits a shown deck that has
    // items.
    for (const int id : {Id::First, Id::Next, Id::EditDeck, Id::ChangeDeck, Id::GoToNumber})
        Enable(id, !automatic);
    // Stopping leaves Previous disabled, since the position in the deck is not known here; the
    // caller has to enable it.
    if (automatic)
        Enable(Id::Previous, false);
    SetIcon(Id::AutoManual, automatic ? IconId::AutomaticDisplay : IconId::ManualDisplay);
}
