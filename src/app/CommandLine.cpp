// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "app/HandOverMessage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Qt's options for windows, which QApplication takes out of the arguments
// itself: the parser must know them so as not to call them unknown.
struct QtOption
{
    const char *name;
    // Has to match Qt's own usage: if "platform" were marked false, the "xcb" of "-platform xcb"
    // would be left over as a positional argument and taken for the deck.
    bool takesValue;
};
constexpr QtOption QtWindowOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"reverse", false},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"widgetcount", false},
    {"display", true},         {"geometry", true},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// Builds the result for a usage error without printing or ending anything. Program "ankifuda" and
// problem "Give one deck at most." give "ankifuda: Give one deck at most." and, on a second line,
// the hint to try --help.
CommandLine Failure(const QString &program, const QString &problem)
{
    CommandLine failed;
    failed.action = CommandLine::Action::Fail;
    failed.exitCode = CommandLine::UsageError;
    failed.text = program + QLatin1String(": ") + problem + QLatin1Char('\n') +
                  QLatin1String("Try '") + program +
                  QLatin1String(" --help' for more information.\n");
    return failed;
}

} // namespace

// Checks in a fixed order and returns at the first match: parse errors, help, version, import,
// then the deck. So --help together with --version prints the help, and either of them wins over
// an incomplete --import.
CommandLine CommandLine::Parse(const QStringList &arguments, const QString &workingDirectory)
{
    QCommandLineParser parser;
    // "-platform xcb" is one option, as Qt writes its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A flash-card study aid: shows the items of a text deck one at a time, "
                       "with the words between brackets hidden."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("deck"),
        QStringLiteral("The deck to open instead of the one shown last. If the program is "
                       "running already, it switches to this deck."),
        QStringLiteral("[deck]"));
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Import a package of the other flash-card program (.apkg, .colpkg) or a "
                       "tab-separated file (front<TAB>back) as decks, with its reviews, and end."),
        QStringLiteral("file"));
    const QCommandLineOption to(QStringLiteral("to"),
                                QStringLiteral("The folder the imported decks go to."),
                                QStringLiteral("folder"));
    parser.addOption(import);
    parser.addOption(to);
    for (const QtOption &qt : QtWindowOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        // A value name is what makes the parser expect a value after the option.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Only the file name goes into messages: "/usr/bin/ankifuda" becomes "ankifuda".
    const QString program =
        arguments.isEmpty() ? QStringLiteral("ankifuda") : QFileInfo(arguments.first()).fileName();
    // parse() only reports an error, whereas process() would print it and exit by itself; the
    // caller gets to decide through the returned action.
    if (!parser.parse(arguments))
        return Failure(program, parser.errorText());

    CommandLine command;
    // addHelpOption also adds --help-all, which gets the same text here.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        command.action = Action::Print;
        command.text = parser.helpText();
        return command;
    }
    if (parser.isSet(version)) {
        command.action = Action::Print;
        command.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return command;
    }
    // Either option alone enters this branch, so a lone --to is reported instead of being ignored.
    if (parser.isSet(import) || parser.isSet(to)) {
        // Empty values, as in "--to=", are refused as well; resolved below, they would name the
        // working directory itself.
        if (!parser.isSet(import) || !parser.isSet(to) || parser.value(import).isEmpty() ||
            parser.value(to).isEmpty())
            return Failure(program, QStringLiteral("--import needs a file and --to a folder."));
        if (!parser.positionalArguments().isEmpty())
            return Failure(program, QStringLiteral("--import opens no deck."));
        command.action = Action::Import;
        // With working directory "/data", "kanji.txt" becomes "/data/kanji.txt"; an absolute path
        // stays as it is. Whether the file exists is not checked here.
        command.importPath = QDir(workingDirectory).absoluteFilePath(parser.value(import));
        command.importFolder = QDir(workingDirectory).absoluteFilePath(parser.value(to));
        return command;
    }
    const QStringList decks = parser.positionalArguments();
    if (decks.size() > 1)
        return Failure(program, QStringLiteral("Give one deck at most."));
    if (decks.size() == 1) {
        if (decks.first().isEmpty())
            return Failure(program, QStringLiteral("The deck's path is empty."));
        // The path is made absolute because a running copy that receives it may have a different
        // working directory.
        command.deckPath = QDir(workingDirectory).absoluteFilePath(decks.first());
        // An empty encoding is taken to mean that the path does not fit a hand-over message. The
        // test runs whether or not another copy is running, so the same path is accepted or
        // refused either way.
        if (HandOverMessage::Encode(command.deckPath).isEmpty())
            return Failure(program, QStringLiteral("The deck's path is too long."));
    }
    // Empty when the option is not given. Only this last return fills it in; the print, import and
    // failure results leave it at its default.
    command.platform = parser.value(QStringLiteral("platform"));
    return command;
}
