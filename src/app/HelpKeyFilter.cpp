// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpKeyFilter.h"

#include <QKeyEvent>

HelpKeyFilter::HelpKeyFilter(QObject *parent)
    : QObject(parent)
{}

bool HelpKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window system's window first and then the widget
    // with the focus; only the widget's delivery counts, so that one press
    // asks once. A held key asks once too.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || modifiers != Qt::NoModifier)
        return false;
    if (!key->isAutoRepeat())
        Q_EMIT helpRequested();
    return true;
}
