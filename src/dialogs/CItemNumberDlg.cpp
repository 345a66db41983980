// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CItemNumberDlg.h"

#include "deck/DeckReader.h"
#include "platform/Platform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ItemNumberDialogTemplate.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

using namespace Qt::StringLiterals;

namespace Id = res::ItemNumberControl;

// Works in 64 bits and narrows at the end. For "  -12abc" it skips two spaces, notes the sign,
// gathers 1 and then 12, stops at "a" and returns -12. "+5" gives 0, because a plus sign is not a
// digit.
qint32 ReadDialogItemInt(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == u' ')
        ++at;
    const bool negative = at < text.size() && text.at(at) == u'-';
    if (negative)
        ++at;
    const qsizetype digitsStart = at;
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; ++at) {
        value = value * 10 + (text.at(at).unicode() - u'0');
        // The bound is one above the largest qint32 because -2147483648 needs that magnitude.
        // Testing after each digit also keeps a very long number from overflowing the 64-bit
        // value.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return 0;
    }
    if (at == digitsStart)
        return 0;
    value = negative ? -value : value;
    // Catches the one value the loop lets through too far: 2147483648 without a minus sign.
    if (value > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(value);
}

CItemNumberDlg::CItemNumberDlg(const deck::DeckReader &reader, Platform &platform, QWidget *parent)
    : TemplateDialog(res::ItemNumberDialogTemplate(), u"CItemNumberDlg"_s, parent)
    , m_reader(reader)
    , m_platform(platform)
{
    ConnectButton(res::IdOk, &CItemNumberDlg::OnOK);
    ConnectButton(res::IdCancel, &QDialog::reject);
}

void CItemNumberDlg::SetLabelText(const QString &text)
{
    m_labelText = text;
    qobject_cast<QLabel *>(Control(Id::Range))->setText(text);
}

void CItemNumberDlg::OnOK()
{
    // A negative number, taken as unsigned, is always beyond the count.
    m_number = static_cast<quint32>(ReadDialogItemInt(Edit(Id::Number)->text()));
    // Unreadable text arrives as 0 and fails the lower bound, while -1 arrives as 4294967295 and
    // fails the upper one. With an empty deck no number passes.
    if (m_number >= 1 && m_number <= static_cast<quint32>(m_reader.Count())) {
        accept();
        return;
    }
    m_platform.MessageBox(this, res::LoadString(res::StringId::NumberOutOfRange),
                          MessageStyle::Ok());
    QLineEdit *number = Edit(Id::Number);
    number->clear();
    number->setFocus();
}
