// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Watches every window of the program, its dialogs and message boxes too,
// for F1 pressed without Shift, Ctrl or Alt, and turns it into one help
// request. Install it on the application:
//
//     HelpKeyFilter f1;
//     qApp->installEventFilter(&f1);
//     QObject::connect(&f1, &HelpKeyFilter::helpRequested, ...);
class HelpKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit HelpKeyFilter(QObject *parent = nullptr);

Q_SIGNALS:
    void helpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
