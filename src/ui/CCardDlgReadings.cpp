// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "deck/MaskStyle.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "ui/ItemTextPainter.h"

#include <QLabel>

#include <utility>

// The card window's readings above the kanji.

void CCardDlg::UseReadingAnalyser(CardReadings::Loader load)
{
    m_readings = CardReadings(std::move(load));
}

void CCardDlg::OnToggleReadings()
{
    m_settings.Readings = m_settings.Readings == 0 ? m_settings.ReadingsOn : 0;
    StoreReadings(m_store, m_settings);
    UpdateReadings();
}

std::vector<deck::ShownPiece> CCardDlg::PiecesShown() const
{
    return deck::ShownPieces(
        m_itemText.Raw, deck::BracketPairAt(m_settings.Demilita),
        deck::MaskSymbolAt(m_settings.Mask), deck::MaskWidthAt(m_settings.MaskWidth),
        m_shownAsItIs ? deck::AllUncovered : m_uncovered, m_itemText.Encoding, m_shownAsItIs);
}

void CCardDlg::UpdateReadings()
{
    const ReadingsShown shown = ReadingsShownAt(m_settings.Readings);
    // Messages in the text area are the program's own: no readings.
    if (shown == ReadingsShown::Off || m_itemText.Raw.empty()) {
        m_textPainter->SetAccents({});
        m_textPainter->SetReadings({}, false);
        return;
    }
    const std::vector<deck::ShownPiece> pieces = PiecesShown();
    QList<Ruby> rubies =
        m_readings.ReadingsOver(m_textLabel->text(), pieces, m_itemText.Encoding, shown);
    if (const std::optional<QString> problem = m_readings.TakeProblem())
        m_platform.MessageBox(this, *problem, MessageStyle::Ok());
    // The room for readings depends on nothing hidden: every line has it
    // while readings are on.
    m_textPainter->SetReadings(std::move(rubies), m_readings.Available());
    // The pitch accent, with the readings, over the words in view.
    m_textPainter->SetAccents(
        m_settings.Accent == 1
            ? m_readings.AccentsOver(m_textLabel->text(), pieces, m_itemText.Encoding, shown)
            : QList<Accent>());
}
