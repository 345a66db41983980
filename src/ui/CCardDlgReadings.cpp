// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "deck/MaskStyle.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "ui/ItemTextPainter.h"
#include "ui/SpokenCardText.h"

#include <QLabel>
#include <QTimer>

#include <utility>

// The card window's readings above the kanji.

void CCardDlg::UseReadingAnalyser(CardReadings::Loader load)
{
    m_readings = CardReadings(std::move(load));
}

void CCardDlg::LetReadingsLoadAfterShow()
{
    QTimer::singleShot(0, this, [this] {
        m_readingsMayLoad = true;
        UpdateReadings();
    });
}

void CCardDlg::OnToggleReadings()
{
    const int readings = m_settings.Readings == 0 ? m_settings.ReadingsOn : 0;
    // Readings are stored on only once the analyser reads: one that cannot
    // is told, and the next start begins with readings off as before.
    if (readings != 0 && !m_readings.Load()) {
        TellReadingsProblem();
        return;
    }
    m_settings.Readings = readings;
    StoreReadings(m_store, m_settings);
    UpdateReadings();
}

void CCardDlg::KeepReadingsOnOnlyWhenTheyLoad(int readingsBefore)
{
    // As with the readings key: turned on in the options, readings are
    // stored on only once the analyser reads.
    if (readingsBefore != 0 || m_settings.Readings == 0 || m_readings.Load())
        return;
    m_settings.Readings = 0;
    StoreReadings(m_store, m_settings);
    TellReadingsProblem();
}

void CCardDlg::TellReadingsProblem()
{
    if (const std::optional<QString> problem = m_readings.TakeProblem())
        m_platform.MessageBox(this, *problem, MessageStyle::Ok());
}

void CCardDlg::PaintFirstCardFirst()
{
    m_textPainted = false;
    // Queued: after the paint has gone to the screen.
    connect(m_textPainter, &ItemTextPainter::Painted, this, &CCardDlg::OnFirstTextPaint,
            Qt::QueuedConnection);
}

void CCardDlg::OnFirstTextPaint()
{
    disconnect(m_textPainter, &ItemTextPainter::Painted, this, &CCardDlg::OnFirstTextPaint);
    if (m_textPainted)
        return; // a paint queued before the first was handled
    m_textPainted = true;
    UpdateReadings();
    ShowDueCount();
}

void CCardDlg::UpdateReadings()
{
    const ReadingsShown shown = ReadingsShownAt(m_settings.Readings);
    const std::vector<deck::ShownPiece> pieces =
        m_itemText.Raw.empty()
            ? std::vector<deck::ShownPiece>{}
            : deck::ShownPieces(m_itemText.Raw, deck::BracketPairAt(m_settings.Demilita),
                                deck::MaskSymbolAt(m_settings.Mask),
                                deck::MaskWidthAt(m_settings.MaskWidth),
                                m_shownAsItIs ? deck::AllUncovered : m_uncovered,
                                m_itemText.Encoding, m_shownAsItIs);
    // A screen reader reads the card as shown, a hidden word as hidden; a
    // message of the program's own is read as it stands.
    m_textLabel->setAccessibleName(pieces.empty() ? QString()
                                                  : SpokenCardText(pieces, m_itemText.Encoding));
    // Messages in the text area are the program's own: no readings.
    if (shown == ReadingsShown::Off || pieces.empty()) {
        m_textPainter->SetReadings({}, false);
        return;
    }
    // The analyser is loaded, and its dictionary tried, once the window has
    // shown and its first card has been painted, which needs neither; the
    // lines keep their room for the readings meanwhile, so that the card does
    // not move when they come.
    if (!m_readings.Loaded() && (!m_readingsMayLoad || !m_textPainted)) {
        m_textPainter->SetReadings({}, true);
        return;
    }
    QList<Ruby> rubies =
        m_readings.ReadingsOver(m_textLabel->text(), pieces, m_itemText.Encoding, shown);
    TellReadingsProblem();
    // The room for readings depends on nothing hidden: every line has it
    // while readings are on.
    m_textPainter->SetReadings(std::move(rubies), m_readings.Available());
}
