// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QString>
#include <QStringList>

struct Settings;
class QWidget;

// The program and arguments the editor is started with.
struct EditorCommandLine
{
    QString program;
    QStringList arguments;

    bool operator==(const EditorCommandLine &) const = default;
};

// Starts the editor of the Editor setting, with or without a file to edit.
// The setting is read each time, so an editor changed in the options is used
// from the next command on. The editor is started directly, never through a
// shell, and the program does not wait for it.
//
//     const EditorLauncher editor(platform, settings);
//     if (editor.EditorIsSet(window))
//         editor.Start(window, path);
class EditorLauncher
{
public:
    EditorLauncher(Platform &platform, const Settings &settings);

    // True when an editor is set; otherwise asks the user to set one in the
    // options (message 32020) and answers false.
    bool EditorIsSet(QWidget *owner) const;

    // Starts the editor, with file as its last argument unless file is
    // empty. When it cannot be started the user is told so (32019, with the
    // stop icon) and the answer is false.
    //
    // The default editor, notepad.exe, is found on Windows only. While the
    // setting holds it and no such program is found, file goes instead to
    // the desktop's own program for it, as "&C" hands over the deck, and
    // without a file the shown deck does; when the desktop takes neither,
    // the user is told so (32015, with the stop icon). The setting keeps
    // its value.
    bool Start(QWidget *owner, const QString &file = QString()) const;

    // What editor and file start: an editor text that names an existing file
    // is the program itself, spaces and all; any other text is split like a
    // command line (double quotes keep words together), its first word the
    // program and the others its own arguments. file follows as one more
    // argument, exactly as given.
    static EditorCommandLine CommandLine(const QString &editor, const QString &file);

    // The file dialog of "edit any file": text files first, then check
    // files, then every file.
    static OpenFileRequest EditFileRequest();

private:
    bool UsesDesktopEditor() const;
    bool HandToDesktop(QWidget *owner, const QString &file) const;

    Platform &m_platform;
    const Settings &m_settings;
};
