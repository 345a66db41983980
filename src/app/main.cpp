// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCardApp.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/ImportCommand.h"
#include "app/PlatformStartWatch.h"
#include "app/SessionBus.h"
#include "app/SingleInstanceGuard.h"
#include "platform/QtPlatform.h"
#include "reading/MecabAnalyser.h"
#include "settings/FileNameBytes.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

// The arguments as they were given. Windows hands them over in the wide
// command line, which Qt reads; elsewhere they are argv in UTF-8, which needs
// no application object (making one and throwing it away costs a start
// about a millisecond), and a file name in them keeps bytes that are no
// UTF-8 (FileNameBytes.h).
QStringList Arguments(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    QCoreApplication reading(argc, argv);
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(DecodeFileName(QByteArray(argv[i])));
    return arguments;
#endif
}

// Reads the command line before any window system is touched, so that
// --help, --version and mistakes are answered without a display.
CommandLine ReadCommandLine(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("ankifuda"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ANKIFUDA_VERSION));
    const QStringList arguments = Arguments(argc, argv);
    CommandLine command = CommandLine::Parse(arguments, CurrentFolder());
    if (command.action != CommandLine::Action::Run) {
        // What is printed names the program as the application object knows
        // it, which the parser asks.
        QCoreApplication reading(argc, argv);
        command = CommandLine::Parse(arguments, CurrentFolder());
    }
    return command;
}

} // namespace

int main(int argc, char *argv[])
{
    // The trial of a reading dictionary the program runs before it reads
    // with one (study/DictionaryTrial.h): a dictionary that crashes the
    // analyser ends this child, not the window.
    if (argc == 3 && argv[1] == reading::DictionaryTrialOption) {
        if (!reading::MecabAnalyser::ReadsTrialSentence(argv[2]))
            return 1;
        std::fputs(reading::DictionaryTrialPassed.data(), stdout);
        return 0;
    }
    const CommandLine command = ReadCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Print:
        std::fputs(command.text.toLocal8Bit().constData(), stdout);
        return command.exitCode;
    case CommandLine::Action::Fail:
        std::fputs(command.text.toLocal8Bit().constData(), stderr);
        return command.exitCode;
    case CommandLine::Action::Import: {
        // No window: an application object without a display.
        QCoreApplication importing(argc, argv);
        res::SetLanguage(res::DesktopLanguage());
        QCoreApplication::setOrganizationName(CCardApp::OrganizationName);
        QCoreApplication::setApplicationName(res::LoadString(res::StringId::AppName));
        return RunImport(command.importPath, command.importFolder);
    }
    case CommandLine::Action::Run:
        break;
    }
    const DisplayRequest display = DisplayRequest::FromEnvironment(command.platform);
    const QString noDisplay = WhyNoDisplay(display);
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "ankifuda: %s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }

    // Without a session bus, the first window does not wait for D-Bus to
    // look for one (SessionBus.h).
    AccessibilityBusStart accessibilityBus;
    std::optional<QApplication> application;
    {
        // A platform plugin that is missing or fails ends the program here
        // with a line that says so, and status 1.
        const PlatformStartWatch watch(display.platform);
        application.emplace(argc, argv);
    }
    accessibilityBus.Settle();
    // A plugin that starts without a screen (linuxfb without a frame
    // buffer) would abort at the first window.
    if (!QGuiApplication::primaryScreen()) {
        std::fprintf(stderr,
                     "ankifuda: the platform plugin \"%s\" has no screen to show windows on\n",
                     QGuiApplication::platformName().toLocal8Bit().constData());
        return 1;
    }
    QtPlatform platform(res::LoadString(res::StringId::AppName));
    SingleInstanceGuard guard;
    CCardApp app(platform, guard);
    app.InitInstance(command.deckPath);
    return platform.exitCode();
}
