// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;

// Clicks a button once for every key press meant for it, each auto-repeat of
// a held key included, and shows it pressed for a moment. Qt's own key
// clicks (animateClick(), which button shortcuts use too) restart their
// animation on a press that comes within it and so merge fast or held
// presses into one click.
class ButtonPresser : public QObject
{
    Q_OBJECT

public:
    // How long a pressed button looks pressed.
    static constexpr int PressedLookMs = 100;

    explicit ButtonPresser(QObject *parent = nullptr);

    // Clicks button now, when it is enabled, and shows it pressed; button is
    // one whose shortcut the presser took.
    void Press(QAbstractButton *button);
    // Presses button through Press() whenever its own shortcut is used, and
    // watches its keys while it looks pressed.
    void TakeShortcutOf(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ReleaseLook();

    QTimer m_release;
    QPointer<QAbstractButton> m_shownDown;
};
