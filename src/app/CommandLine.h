// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program:
//
//     ankifuda [deck]
//     ankifuda --help | --version
//     ankifuda --import FILE --to FOLDER
//
// Qt's own options for windows (-platform, -style, -display ...) are
// accepted and left to the application object. A QCoreApplication must exist
// (the help text names the program by it).
struct CommandLine
{
    enum class Action
    {
        Run,    // start the program (with deckPath, if one was given)
        Print,  // print text on standard output and end with exitCode 0
        Fail,   // print text on standard error and end with exitCode
        Import, // import importPath into the folder importFolder, without a window
    };

    // The exit code of a command line the program does not understand.
    static constexpr int UsageError = 2;

    Action action = Action::Run;
    QString deckPath;     // absolute; empty when no deck was given
    QString platform;     // the value of -platform, when given
    QString importPath;   // absolute, with Import
    QString importFolder; // absolute, with Import
    QString text;         // what to print, ending with a line break
    int exitCode = 0;

    // Reads arguments (the program's name first); a relative deck path is
    // taken relative to workingDirectory.
    static CommandLine Parse(const QStringList &arguments, const QString &workingDirectory);
};
