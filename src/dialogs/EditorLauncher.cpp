// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EditorLauncher.h"

#include "dialogs/DeckFileFilter.h"
#include "settings/AsciiCase.h"
#include "settings/Settings.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

// Both arguments are kept as references, so they must outlive the launcher.
EditorLauncher::EditorLauncher(Platform &platform, const Settings &settings)
    : m_platform(platform)
    , m_settings(settings)
{}

bool EditorLauncher::EditorIsSet(QWidget *owner) const
{
    if (!m_settings.Editor.isEmpty())
        return true;
    m_platform.MessageBox(owner, res::LoadString(res::StringId::EditorNotSet), MessageStyle::Ok());
    return false;
}

bool EditorLauncher::Start(QWidget *owner, const QString &file) const
{
    // This comes before any attempt to start a process. The desktop needs a document to open, so
    // an empty file is replaced by the deck's name from the settings.
    if (UsesDesktopEditor())
        return HandToDesktop(owner, file.isEmpty() ? m_settings.FileName : file);
    const EditorCommandLine command = CommandLine(m_settings.Editor, file);
    if (m_platform.StartProcess(command.program, command.arguments))
        return true;
    m_platform.MessageBox(owner, res::LoadString(res::StringId::EditorNotStarted),
                          MessageStyle::IconStop());
    return false;
}

bool EditorLauncher::UsesDesktopEditor() const
{
    // A fresh Settings supplies the default editor's name. Both conditions are needed: an editor
    // the user chose that is missing gets the error message from Start, not another program in its
    // place.
    return EqualIgnoringAsciiCase(m_settings.Editor, Settings().Editor) &&
           QStandardPaths::findExecutable(m_settings.Editor).isEmpty();
}

bool EditorLauncher::HandToDesktop(QWidget *owner, const QString &file) const
{
    if (m_platform.OpenDocument(file))
        return true;
    m_platform.MessageBox(owner, res::LoadString(res::StringId::ShellFailed),
                          MessageStyle::IconStop());
    return false;
}

EditorCommandLine EditorLauncher::CommandLine(const QString &editor, const QString &file)
{
    EditorCommandLine command;
    // A path chosen with the options' file dialog is stored as it is, so
    // "/opt/My Editor/edit" must stay whole.
    if (QFileInfo(editor).isFile()) {
        command.program = editor;
    } else {
        // An editor text of edit -n "a b" splits into edit, -n and a b; the first word is then
        // taken off as the program.
        command.arguments = QProcess::splitCommand(editor);
        // Blank text splits into nothing, and takeFirst() must not be called on an empty list; the
        // program then stays empty.
        if (!command.arguments.isEmpty())
            command.program = command.arguments.takeFirst();
    }
    // The file is added after the splitting, so a path with spaces remains one argument.
    if (!file.isEmpty())
        command.arguments.append(file);
    return command;
}

OpenFileRequest EditorLauncher::EditFileRequest()
{
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::EditFileTitle);
    request.filters = DeckFileFilter();
    // An index into the list from DeckFileFilter, where 0 is the text files.
    request.selectedFilter = 0;
    request.hideReadOnly = true;
    return request;
}
