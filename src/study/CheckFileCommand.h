// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/CheckFileWriter.h"
#include "deck/ItemText.h"
#include "settings/Settings.h"

#include <QString>

class Platform;
class QWidget;

// The card window's check-file button: appends the shown item to the day's
// check file (and stripped file) in the check-file folder of this program,
// and tells the learner which file could not take it. Success says nothing.
// One command serves the whole run, so the run header is written once.
class CheckFileCommand
{
public:
    // Messages appear over owner.
    CheckFileCommand(Platform &platform, QWidget *owner);

    void AddItem(const deck::ItemText &item, const Settings &settings);

    // Where the files go, native separators.
    const QString &Folder() const { return m_folder; }

private:
    Platform &m_platform;
    QWidget *m_owner;
    QString m_folder;
    deck::CheckFileWriter m_writer;
};
