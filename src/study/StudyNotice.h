// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Something the study tells the learner: a string of the program and what
// goes into its places (%1, %2 ...). The window shows it in a message.
struct StudyNotice
{
    int StringId = 0;
    QStringList Arguments;

    // The string with its arguments in their places.
    QString Text() const;

    bool operator==(const StudyNotice &) const = default;
};
