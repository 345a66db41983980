#include "app/CCardApp.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/SingleInstanceGuard.h"
#include "platform/QtPlatform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// Reads the command line before any window system is touched, so that
// --help, --version and mistakes are answered without a display.
CommandLine ReadCommandLine(int argc, char *argv[])
{
    QCoreApplication reading(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ankifuda"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ANKIFUDA_VERSION));
    return CommandLine::Parse(QCoreApplication::arguments(), QDir::currentPath());
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine command = ReadCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Print:
        std::fputs(command.text.toLocal8Bit().constData(), stdout);
        return command.exitCode;
    case CommandLine::Action::Fail:
        std::fputs(command.text.toLocal8Bit().constData(), stderr);
        return command.exitCode;
    case CommandLine::Action::Run:
        break;
    }
    const QString noDisplay = WhyNoDisplay(DisplayRequest::FromEnvironment(command.platform));
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "ankifuda: %s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }

    QApplication application(argc, argv);
    QtPlatform platform(res::LoadString(res::StringId::AppName));
    SingleInstanceGuard guard;
    CCardApp app(platform, guard);
    app.InitInstance(command.deckPath);
    return platform.exitCode();
}
