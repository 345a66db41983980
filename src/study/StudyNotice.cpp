// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/StudyNotice.h"

#include "strings/LoadString.h"

// Each argument in turn fills the lowest-numbered place still left, so the order of Arguments
// counts.
QString StudyNotice::Text() const
{
    QString text = res::LoadString(StringId);
    for (const QString &argument : Arguments)
        text = text.arg(argument);
    return text;
}
