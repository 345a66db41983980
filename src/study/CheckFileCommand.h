// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/CheckFileWriter.h"
#include "deck/ItemText.h"
#include "settings/Settings.h"

#include <QString>

#include <optional>

class Platform;

// The check-file command: appends the shown item to the day's check file
// (and stripped file) in the check-file folder of this program, and names
// the file that could not take it. One command serves the whole run, so the
// run header is written once.
class CheckFileCommand
{
public:
    explicit CheckFileCommand(Platform &platform);

    // The file that could not take the item (native separators); none when
    // both took it.
    std::optional<QString> AddItem(const deck::ItemText &item, const Settings &settings);

    // Where the files go, native separators.
    const QString &Folder() const { return m_folder; }

private:
    QString m_folder;
    deck::CheckFileWriter m_writer;
};
