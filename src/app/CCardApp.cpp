#include "app/CCardApp.h"

#include "app/ActivateWindow.h"
#include "app/SessionEnd.h"
#include "app/SingleInstanceGuard.h"
#include "artwork/Artwork.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "ui/CCardDlg.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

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
    // beside the program's texts, not "Yes" and "Cancel". Without Qt's
    // translations installed, Qt's texts simply stay English.
    if (res::CurrentLanguage() == res::Language::Japanese &&
        m_qtTranslation.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                             QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslation);
}

bool CCardApp::InitInstance(const QString &deckPath)
{
    // Before anything else: a second copy only knocks and goes, leaving the
    // settings as the running copy has them.
    if (!m_guard.TryToBeFirst(deckPath))
        return false;

    m_helpFile = HelpFilePath(m_platform.ProgramFilePath());

    SettingsStore store;
    LoadEditor(m_settings, store);

    CCardDlg dialog(m_settings, store, m_platform);
    if (!deckPath.isEmpty()) {
        // The window opens it when it first shows, from its first item.
        m_settings.FileName = deckPath;
        m_settings.StartUp = 0;
    }
    QObject::connect(&m_guard, &SingleInstanceGuard::activationRequested, &dialog,
                     [&dialog](const QString &handedOver) {
                         if (!handedOver.isEmpty())
                             dialog.ChangeDeck(handedOver);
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
    m_platform.RunModal(dialog);
    return false;
}
