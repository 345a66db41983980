#include "app/CCardApp.h"

#include "app/ActivateWindow.h"
#include "app/SingleInstanceGuard.h"
#include "artwork/Artwork.h"
#include "dialogs/CConvertDlg.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ContextMenuTemplate.h"
#include "ui/CCardDlg.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

CCardApp::CCardApp(Platform &platform, SingleInstanceGuard &guard)
    : m_platform(platform)
    , m_guard(guard)
{
    QCoreApplication::setOrganizationName(OrganizationName);
    QCoreApplication::setApplicationName(res::LoadString(res::StringId::AppName));
    QApplication::setWindowIcon(res::ArtworkIcon(res::IconId::Application));
    InstallQtTranslation();
}

void CCardApp::InstallQtTranslation()
{
    // Every text of the program is Japanese, whatever the desktop's language;
    // "はい" and "キャンセル" belong beside them, not "Yes" and "Cancel". Without
    // Qt's translations installed, Qt's texts simply stay English.
    if (m_qtTranslation.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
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

bool CCardApp::InitInstance()
{
    // Before anything else: a second copy only knocks and goes, leaving the
    // settings as the running copy has them.
    if (!m_guard.TryToBeFirst())
        return false;

    m_helpFile = HelpFilePath(m_platform.ProgramFilePath());

    SettingsStore store;
    LoadEditor(m_settings, store);

    CCardDlg dialog(m_settings, store, m_platform);
    QObject::connect(&m_guard, &SingleInstanceGuard::activationRequested, &dialog,
                     [&dialog] { ActivateWindow(&dialog); });
    AddCommandShortcut(dialog, res::Command::ConvertFile, ConvertFileShortcut,
                       [this, &dialog] { OnConvertFile(&dialog); });
    m_platform.RunModal(dialog);
    return false;
}
