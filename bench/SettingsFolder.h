// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

// A folder of its own for the program's settings, made and named to
// QSettings before anything opens them: the first member of a bench's card,
// so that its settings store (a later member) never writes to the user's
// settings or to the folder of the card before it, which is gone.
class SettingsFolder
{
public:
    SettingsFolder()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Sazanka"));
        QCoreApplication::setApplicationName(QStringLiteral("ZA zuv Ozorede"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    QString Path() const { return m_folder.path(); }
    QString FilePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};
