// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/HelpKeyFilter.h"
#include "settings/Settings.h"

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <functional>

class CCardDlg;
class Platform;
class QWidget;
class SingleInstanceGuard;

// The application object: starts the program, lets one copy run per user
// and display, and runs the card window until it closes.
//
//     QApplication application(argc, argv);
//     QtPlatform platform(res::LoadString(res::StringId::AppName));
//     SingleInstanceGuard guard;
//     CCardApp app(platform, guard);
//     app.InitInstance(deckPath);
class CCardApp
{
public:
    static inline const QString OrganizationName = QStringLiteral("Sazanka");
    // The maker's home page, opened from the context menu.
    static inline const QString HomePageAddress =
        QStringLiteral("https://sazanka.example/ankifuda/");
    // The key of the conversion command (32775), which no button or menu offers.
    static inline const QKeySequence ConvertFileShortcut{Qt::CTRL | Qt::SHIFT | Qt::Key_C};

    // Chooses the language of the program's texts by the desktop's (English
    // for en_*, Simplified Chinese for zh_*, Japanese for any other), names
    // the application and its organisation (the settings store is found by
    // these names), sets the program's icon and has Qt's own texts (the
    // buttons of message boxes, file dialogs) speak the same language. A
    // QApplication must exist.
    CCardApp(Platform &platform, SingleInstanceGuard &guard);

    CCardApp(const CCardApp &) = delete;
    CCardApp &operator=(const CCardApp &) = delete;

    // The start-up sequence. A second start asks the running copy to come to
    // the front, and to change to deckPath when one is given, and ends
    // without reading or writing any setting; when the running copy does not
    // answer, it says so and ends with NotAnsweredExitCode. The first fixes
    // the help file, reads Editor, then runs the card window modally and
    // returns once it has closed; a deckPath (absolute) is shown instead of
    // the deck of the settings, as the change-deck command would. Decks later
    // starts hand over are shown the same way, once no dialog is open over
    // the window. A logout stores the deck and the position; SIGTERM, SIGHUP
    // and SIGINT store them too and end the program with code 0. Always
    // false: the program then ends.
    bool InitInstance(const QString &deckPath = QString());

    // The exit code of a start whose running copy does not answer.
    static constexpr int NotAnsweredExitCode = 1;

    // The options of this run, as the card window left them.
    const Settings &settings() const { return m_settings; }
    // The help file of every help request; empty until InitInstance set it.
    const QString &helpFile() const { return m_helpFile; }

    // The commands of the card window's context menu, by their numbers.
    void OnContextCommand(int commandId);
    void OnStartEditor();
    void OnHelpButtons();
    void OnHelpDataNotes();
    void OnHomePage();
    // F1 anywhere: the help contents, whatever the window or message; a
    // help file that cannot be shown is reported (61703).
    void WinHelp();
    // Command 32775: the file conversion dialog, over owner.
    void OnConvertFile(QWidget *owner);

private:
    void InstallQtTranslation();
    // A command of the window reached by keys alone (no button or menu item).
    static void AddCommandShortcut(QWidget &window, int command, const QKeySequence &keys,
                                   const std::function<void()> &handler);

    Platform &m_platform;
    SingleInstanceGuard &m_guard;
    Settings m_settings;
    QString m_helpFile;
    QTranslator m_qtTranslation;
    QPointer<CCardDlg> m_mainWindow;
    HelpKeyFilter m_helpKey;
    bool m_reportingHelpFailure = false;
};
