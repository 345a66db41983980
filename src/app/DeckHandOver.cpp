// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DeckHandOver.h"

#include "ui/CCardDlg.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

DeckHandOver::DeckHandOver(CCardDlg &window)
    : QObject(&window)
    , m_window(window)
{}

void DeckHandOver::Show(const QString &path)
{
    m_waiting = path;
    ShowWhenFree();
}

QWidget *DeckHandOver::OpenOver() const
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal != &m_window ? modal : nullptr;
}

void DeckHandOver::ShowWhenFree()
{
    if (m_waiting.isEmpty())
        return;
    if (QWidget *open = OpenOver()) {
        Watch(open);
        return;
    }
    Watch(nullptr);
    m_window.ChangeDeck(std::exchange(m_waiting, QString()));
}

void DeckHandOver::Watch(QWidget *open)
{
    if (m_watched == open)
        return;
    if (m_watched) {
        m_watched->removeEventFilter(this);
        disconnect(m_watched, nullptr, this, nullptr);
    }
    m_watched = open;
    if (!open)
        return;
    open->installEventFilter(this);
    // Looked at again once the window has left the modal ones: another may
    // still be open below it (the conversion dialog under its progress
    // window).
    connect(open, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &DeckHandOver::ShowWhenFree); });
}

bool DeckHandOver::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &DeckHandOver::ShowWhenFree);
    return QObject::eventFilter(watched, event);
}
