// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CCardDlg;
class QWidget;

// Shows the decks later starts hand over in the card window, once no dialog
// is open over it: a dialog may be working on the shown deck (its number of
// items, the file to delete), and a message or a progress window may stand
// over another dialog. Whatever closes last, and however (ended, hidden,
// destroyed), the deck is shown when the window is free again. Of decks
// handed over meanwhile, the last one is shown.
//
//     DeckHandOver handOver(window);
//     connect(&guard, &SingleInstanceGuard::activationRequested, ...
//             handOver.Show(deckPath) ...);
class DeckHandOver : public QObject
{
public:
    explicit DeckHandOver(CCardDlg &window);

    // Shows the deck at path now, or once the window is free.
    void Show(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The modal window open over the card window, if any.
    QWidget *OpenOver() const;
    void ShowWhenFree();
    void Watch(QWidget *open);

    CCardDlg &m_window;
    QString m_waiting;
    QPointer<QWidget> m_watched;
};
