// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCardApp.h"

#include "app/ActivateWindow.h"
#include "app/DeckHandOver.h"
#include "app/SessionEnd.h"
#include "app/SingleInstanceGuard.h"
#include "artwork/Artwork.h"
#include "dialogs/CConvertDlg.h"
#include "dialogs/EditorLauncher.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ContextMenuTemplate.h"
#include "ui/CCardDlg.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QUrl>

namespace {

// The topics of the help file that the context menu asks for.
constexpr int ButtonsTopic = 1000;
constexpr int DataNotesTopic = 2000;

} // namespace

CCardApp::CCardApp(Platform &platform, SingleInstanceGuard &guard)
    : m_platform(platform)
    , m_guard(guard)
{
    res::SetLanguage(res::DesktopLanguage());
    QCoreApplication::setOrganizationName(OrganizationName);
    QCoreApplication::setApplicationName(res::LoadString(res::StringId::AppName));
    QApplication::setWindowIcon(res::ArtworkIcon(res::IconId::Application));
    InstallQtTranslation();
}

void CCardApp::InstallQtTranslation()
{
    // Qt's texts are English already; in Japanese "はい" and "キャンセル" belong
    // beside the program's texts, not "Yes" and "Cancel", and in Chinese "是"
    // and "取消". Without Qt's translations installed, Qt's texts simply stay
    // English.
    const res::Language language = res::CurrentLanguage();
    if (language != res::Language::English &&
        m_qtTranslation.load(QLocale(language.name()), QStringLiteral("qtbase"),
                             QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslation);
}

void CCardApp::AddCommandShortcut(QWidget &window, int command, const QKeySequence &keys,
                                  const std::function<void()> &handler)
{
    auto *action = new QAction(&window);
    action->setData(command);
    action->setShortcut(keys);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, handler);
}

void CCardApp::OnConvertFile(QWidget *owner)
{
    CConvertDlg convert(m_platform, owner);
    m_platform.RunModal(convert);
}

bool CCardApp::InitInstance(const QString &deckPath)
{
    // Before anything else: a second copy only knocks and goes, leaving the
    // settings as the running copy has them.
    switch (m_guard.TryToBeFirst(deckPath)) {
    case SingleInstanceGuard::Start::First:
        break;
    case SingleInstanceGuard::Start::HandedOver:
        return false;
    case SingleInstanceGuard::Start::NotAnswered:
        // Another copy runs but seems stuck; a second copy beside it would
        // write the same settings and check files.
        m_platform.MessageBox(nullptr, res::LoadString(res::StringId::RunningCopyDoesNotAnswer),
                              MessageStyle::IconStop());
        m_platform.PostQuit(NotAnsweredExitCode);
        return false;
    }

    m_helpFile = HelpFilePath(m_platform.ProgramFilePath());

    SettingsStore store;
    LoadEditor(m_settings, store);

    CCardDlg dialog(m_settings, store, m_platform);
    dialog.PaintFirstCardFirst();
    m_mainWindow = &dialog;
    // The window opens it when it first shows, from its first item.
    if (!deckPath.isEmpty())
        dialog.StartWithDeck(deckPath);
    auto *handOver = new DeckHandOver(dialog);
    QObject::connect(&m_guard, &SingleInstanceGuard::activationRequested, &dialog,
                     [&dialog, handOver](const QString &handedOver) {
                         if (!handedOver.isEmpty())
                             handOver->Show(handedOver);
                         ActivateWindow(&dialog);
                     });
    // A logout or a signal to end keeps the position, as quitting does.
    SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &SessionEnd::saveRequested, &dialog,
                     &CCardDlg::StoreDeckAndPosition);
    QObject::connect(&sessionEnd, &SessionEnd::endRequested, &dialog, [this, &dialog] {
        dialog.StoreDeckAndPosition();
        m_platform.PostQuit(0);
    });
    QObject::connect(&dialog, &CCardDlg::ContextCommand, &dialog,
                     [this](int commandId) { OnContextCommand(commandId); });
    QObject::connect(&m_helpKey, &HelpKeyFilter::helpRequested, &dialog, [this] { WinHelp(); });
    qApp->installEventFilter(&m_helpKey);
    AddCommandShortcut(dialog, res::Command::ConvertFile, ConvertFileShortcut,
                       [this, &dialog] { OnConvertFile(&dialog); });
    m_platform.RunModal(dialog);
    qApp->removeEventFilter(&m_helpKey);
    return false;
}

void CCardApp::OnContextCommand(int commandId)
{
    switch (commandId) {
    case res::Command::StartEditor:
        OnStartEditor();
        break;
    case res::Command::HelpButtons:
        OnHelpButtons();
        break;
    case res::Command::HelpDataNotes:
        OnHelpDataNotes();
        break;
    case res::Command::HomePage:
        OnHomePage();
        break;
    default:
        break;
    }
}

void CCardApp::OnStartEditor()
{
    const EditorLauncher editor(m_platform, m_settings);
    if (editor.EditorIsSet(m_mainWindow))
        editor.Start(m_mainWindow);
}

void CCardApp::OnHelpButtons()
{
    m_platform.Help(nullptr, m_helpFile, HelpCommand::Context, ButtonsTopic);
}

void CCardApp::OnHelpDataNotes()
{
    m_platform.Help(nullptr, m_helpFile, HelpCommand::Context, DataNotesTopic);
}

void CCardApp::OnHomePage()
{
    if (m_platform.MessageBox(m_mainWindow, res::LoadString(res::StringId::AskInternetReady),
                              MessageStyle::YesNo()) != MessageAnswer::Yes)
        return;
    if (!m_platform.OpenWebAddress(QUrl(HomePageAddress)))
        m_platform.MessageBox(m_mainWindow, res::LoadString(res::StringId::ShellFailed),
                              MessageStyle::IconStop());
}

void CCardApp::WinHelp()
{
    // While the failure is on screen, F1 in its box would only fail again.
    if (m_reportingHelpFailure)
        return;
    // The help comes up in front: an open menu closes, a held mouse lets go.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool shown = m_platform.Help(m_mainWindow, m_helpFile, HelpCommand::Contents);
    QApplication::restoreOverrideCursor();
    if (!shown) {
        m_reportingHelpFailure = true;
        m_platform.MessageBox(m_mainWindow, res::LoadString(res::StringId::HelpFailed),
                              MessageStyle::Ok());
        m_reportingHelpFailure = false;
    }
}
