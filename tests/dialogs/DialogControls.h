// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// The controls of a dialog under test, found by id as the dialog finds them.
template<class T>
T *ControlOf(const QWidget &dialog, int id)
{
    return dialog.findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
}

inline void Click(const QWidget &dialog, int id)
{
    ControlOf<QAbstractButton>(dialog, id)->click();
}

inline void Type(const QWidget &dialog, int id, const QString &text)
{
    ControlOf<QLineEdit>(dialog, id)->setText(text);
}

inline QString TextOf(const QWidget &dialog, int id)
{
    return ControlOf<QLineEdit>(dialog, id)->text();
}
