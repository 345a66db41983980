// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's start-up goes: the steps of the start, timed one after
// another in one process, as the program takes them, and a bare Qt window
// (a QLabel in a QWidget) shown and painted in the same way at the end.
//
//   startup_breakdown <deck>    prints one line per step: <ms> <step>
//
// The deck is opened from the start, with settings in a folder of their own.

#include "app/CCardApp.h"
#include "app/SingleInstanceGuard.h"
#include "artwork/Artwork.h"
#include "platform/QtPlatform.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "ui/CCardDlg.h"

#include "PaintWatch.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPixmapCache>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

class StepClock
{
public:
    StepClock() { m_timer.start(); }

    void Step(const char *what)
    {
        const qint64 now = m_timer.nsecsElapsed();
        std::printf("%8.2f %s\n", static_cast<double>(now - m_last) / 1e6, what);
        m_last = now;
    }
    void Restart() { m_last = m_timer.nsecsElapsed(); }

private:
    QElapsedTimer m_timer;
    qint64 m_last = 0;
};

// Shows the window and returns once it has been painted.
void ShowAndPaint(QWidget &window)
{
    PaintWatch watch(&window);
    window.show();
    watch.Wait();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_breakdown <deck>\n");
        return 2;
    }
    StepClock clock;
    QApplication application(argc, argv);
    clock.Step("QApplication (platform plugin, X server connection)");

    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QtPlatform platform(res::LoadString(res::StringId::AppName));
    SingleInstanceGuard guard(QStringLiteral("ankifuda-startup-breakdown"), settingsFolder.path());
    clock.Restart();
    CCardApp app(platform, guard);
    clock.Step("application: names, window icon, Qt translation");

    guard.TryToBeFirst();
    clock.Step("single-instance guard (lock file, local socket)");

    SettingsStore store;
    StoreDeckPath(store, QString::fromLocal8Bit(argv[1]));
    Settings settings;
    clock.Restart();
    LoadEditor(settings, store);
    CCardDlg card(settings, store, platform);
    clock.Step("card window built (template, fonts, controls)");

    ShowAndPaint(card);
    clock.Step("card window shown: deck opened, first item, first paint");

    card.hide();
    QPixmapCache::clear();
    clock.Restart();
    for (const res::IconId id : res::AllIconIds()) {
        const QIcon icon = res::ArtworkIcon(id);
        icon.pixmap(32, 32);
        icon.pixmap(QSize(32, 32), QIcon::Disabled);
    }
    clock.Step("of that: every icon drawn at 32 px, enabled and disabled, cold");

    clock.Restart();
    for (const res::IconId id : res::AllIconIds())
        res::ArtworkIcon(id).isNull();
    clock.Step("of that: isNull() of every icon");

    QWidget bare;
    bare.setWindowTitle(QStringLiteral("bare-window"));
    auto *layout = new QVBoxLayout(&bare);
    layout->addWidget(new QLabel(QStringLiteral("bare window"), &bare));
    clock.Restart();
    ShowAndPaint(bare);
    clock.Step("bare window (a QLabel in a QWidget) shown and painted");
    return 0;
}
