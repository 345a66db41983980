// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformStartWatch.h"

#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// A message Qt gave while the watch held it back.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// State of the one live PlatformStartWatch. A Qt message handler is a plain function with no user
// data, so OnQtMessage reaches this through Current, under WatchMutex.
struct Watch
{
    QString platform;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    // Set once the fatal message is being explained; what the plugin search then logs enters
    // OnQtMessage again and is dropped.
    bool failing = false;
};

// Messages may come from any thread; finding the plugins may log again.
std::recursive_mutex WatchMutex;
Watch *Current = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(WatchMutex);
    if (!Current) {
        // The watch ended while this message was on its way.
        qt_message_output(type, context, text);
        return;
    }
    if (Current->failing)
        return;
    if (type != QtFatalMsg) {
        // The context's pointers hold only during this call, so the category is copied; file, line
        // and function are not kept.
        Current->held.push_back({type, QByteArray(context.category), text});
        return;
    }
    // Qt would abort once this returns: say why in one line and end.
    Current->failing = true;
    const QString why = WhyPlatformFailed(Current->platform, InstalledPlatformPlugins(), text);
    std::fprintf(stderr, "ankifuda: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    // Ends without destructors or exit handlers, so the half-built application object is not torn
    // down; the held messages are not printed.
    std::_Exit(1);
}

// The folders Qt looks for platform plugins in.
QStringList PlatformPluginFolders()
{
    QStringList folders;
    const QString platformPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformPath.isEmpty())
        folders.append(platformPath);
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    // A library path /opt/qt/plugins, for example, adds /opt/qt/plugins/platforms.
    for (const QString &path : libraryPaths)
        folders.append(QDir(path).filePath(QStringLiteral("platforms")));
    return folders;
}

} // namespace

PlatformStartWatch::PlatformStartWatch(const QString &platform)
{
    const std::lock_guard lock(WatchMutex);
    Q_ASSERT(!Current);
    Current = new Watch{platform, nullptr, {}, false};
    Current->previous = qInstallMessageHandler(OnQtMessage);
}

PlatformStartWatch::~PlatformStartWatch()
{
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(WatchMutex);
        // Has to happen before the replay below: qt_message_output goes through the installed
        // handler, and the messages are meant for the former one.
        qInstallMessageHandler(Current->previous);
        held = std::move(Current->held);
        delete Current;
        Current = nullptr;
    }
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

QStringList InstalledPlatformPlugins()
{
    QStringList names;
    const QStringList folders = PlatformPluginFolders();
    for (const QString &folder : folders) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        for (const QString &file : files) {
            // Only the metadata is read, without running the plugin's code; a file that is no
            // plugin gives an empty object and adds no names.
            const QJsonObject data = QPluginLoader(QDir(folder).filePath(file))
                                         .metaData()
                                         .value(QLatin1String("MetaData"))
                                         .toObject();
            const QJsonArray keys = data.value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &key : keys) {
                const QString name = key.toString();
                // One plugin can carry several keys, and a key can turn up in several folders; the
                // first spelling found stays.
                if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
                    names.append(name);
            }
        }
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString WhyPlatformFailed(const QString &platform, const QStringList &installed,
                          const QString &qtReason)
{
    // A request may list several plugins: "a;b" gives two entries, and one installed entry is
    // enough to report a failed start rather than a missing plugin. An empty request, or just ";",
    // gives none, and the line then names no plugin.
    const QStringList asked = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool anyInstalled = false;
    for (const QString &entry : asked)
        anyInstalled =
            anyInstalled || installed.contains(PlatformPluginName(entry), Qt::CaseInsensitive);
    if (!asked.isEmpty() && !anyInstalled) {
        const QString here = installed.isEmpty() ? QStringLiteral("Qt finds none here")
                                                 : QStringLiteral("the ones here are: ") +
                                                       installed.join(QLatin1String(", "));
        // Both values go into one arg call, so a %2 inside the platform text is not taken for a
        // place to fill.
        return QStringLiteral("there is no platform plugin \"%1\" (asked for by -platform or "
                              "QT_QPA_PLATFORM); %2")
            .arg(platform, here);
    }
    // Qt's text can run over several lines; only the first is kept, so that the report stays on
    // one line.
    const QString reason = qtReason.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (asked.isEmpty())
        return QStringLiteral("no platform plugin can start: %1").arg(reason);
    return QStringLiteral("the platform plugin \"%1\" cannot start: %2").arg(platform, reason);
}
