// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ButtonPresser.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QShortcutEvent>

ButtonPresser::ButtonPresser(QObject *parent)
    : QObject(parent)
{
    m_release.setSingleShot(true);
    m_release.setInterval(PressedLookMs);
    connect(&m_release, &QTimer::timeout, this, &ButtonPresser::ReleaseLook);
}

void ButtonPresser::Press(QAbstractButton *button)
{
    if (button == nullptr || !button->isEnabled())
        return;
    const QPointer<QAbstractButton> pressed(button);
    // The handler may close the window or open a modal dialog: only the look
    // is left for afterwards.
    button->click();
    if (pressed.isNull() || !pressed->isEnabled())
        return;
    if (m_shownDown != pressed)
        ReleaseLook();
    m_shownDown = pressed;
    pressed->setDown(true);
    m_release.start();
}

void ButtonPresser::ReleaseLook()
{
    if (m_shownDown.isNull())
        return;
    // While a mouse button is held the mouse may be pressing this very
    // button: its look waits until the mouse lets go.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_release.start();
        return;
    }
    m_shownDown->setDown(false);
    m_shownDown.clear();
}

void ButtonPresser::TakeShortcutOf(QAbstractButton *button)
{
    // Also, a key pressed on the button while it only looks pressed ends the
    // look first (eventFilter): a button held down takes Escape as "cancel
    // the press" and would swallow the key that closes the window.
    button->installEventFilter(this);
}

bool ButtonPresser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == m_shownDown) {
        m_release.stop();
        ReleaseLook();
        return false;
    }
    if (event->type() == QEvent::Shortcut) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        // An ambiguous shortcut only moves the focus; Qt does that.
        if (button != nullptr && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            Press(button);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
