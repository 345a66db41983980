// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// The program's settings store in a temporary folder of its own, and its
// file, read and written directly, as another run of the program (or a user
// with a text editor) would have left it. The store caches files by path, so
// a fresh folder is a fresh store.
class TemporaryStore
{
public:
    TemporaryStore()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    bool isValid() const { return m_dir.isValid(); }

    QString file() const { return m_dir.filePath(QStringLiteral("Sazanka/ZA zuv Ozorede.conf")); }

    bool write(const QByteArray &content) const
    {
        QFile out(file());
        return QDir().mkpath(QFileInfo(out).path()) &&
               out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               out.write(content) == content.size();
    }

    // Empty when the file does not exist.
    QByteArray read() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
