// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/TemplateDialog.h"

#include <QtGlobal>

class Platform;
namespace deck {
class DeckReader;
}

// The item-number dialog: asks for the number of the item to go to and ends
// with OK only for a number from 1 to the deck's item count.
class CItemNumberDlg : public TemplateDialog
{
    Q_OBJECT

public:
    // reader: the deck, whose item count is read when OK is pressed.
    CItemNumberDlg(const deck::DeckReader &reader, Platform &platform, QWidget *parent = nullptr);

    // The text above the field, naming the range.
    void SetLabelText(const QString &text);
    QString LabelText() const { return m_labelText; }

    // The number read at the last press of OK, accepted or not; 0 before.
    quint32 Number() const { return m_number; }

    void OnOK();

private:
    const deck::DeckReader &m_reader;
    Platform &m_platform;
    QString m_labelText;
    quint32 m_number = 0;
};

// Reads text as a dialog reads a signed number from a field: spaces first are
// skipped, a minus sign may follow, then the digits up to the first other
// character count. Text that does not begin so, or a number beyond a 32-bit
// signed integer, reads as 0.
qint32 ReadDialogItemInt(const QString &text);
