// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A start with each card spoken when shown against a start with speech off:
// from the start of a process to the card window's first paint, in 41
// rounds of the two in turns, each a fresh process (offscreen platform, the
// program's own platform). Nothing of the engine may be loaded before the
// first paint: start with speech on <= 1.02 x speech off, medians. A start
// that loaded the analyser's library or started the engine before its
// paint fails the figure.

#include "BenchReport.h"
#include "SpeechBench.h"

#include "PaintWatch.h"

#include "platform/QtPlatform.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "ui/CCardDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <time.h>

namespace {

double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// True when the process has mapped the analyser's library.
bool AnalyserLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmecab");
}

// Notes, at the window's first paint, the time and whether the analyser's
// library is loaded by then.
class FirstPaint : public PaintWatch
{
public:
    using PaintWatch::PaintWatch;
    double at = -1;
    bool analyserLoaded = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0) {
            at = MonotonicMs();
            analyserLoaded = AnalyserLoaded();
        }
        return PaintWatch::eventFilter(watched, event);
    }
};

// One start: prints "<ms from the parent's clock to the paint> <engine loaded: 0|1>".
int Child(int argc, char **argv, const QString &folder, double startedAt)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QtPlatform platform(QStringLiteral("ankifuda"));
    SettingsStore store;
    Settings settings;
    CCardDlg card(settings, store, platform);
    // As the program's start has it: what the first card does not need
    // waits for its paint.
    card.PaintFirstCardFirst();
    FirstPaint watch(&card);
    card.show();
    if (!watch.Wait())
        return 1;
    std::printf("%.3f %d\n", watch.at - startedAt, watch.analyserLoaded ? 1 : 0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return Child(1, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toDouble());
    bench::Report report(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir on;
    QTemporaryDir off;
    for (QTemporaryDir *folder : {&on, &off}) {
        const QString deck = folder->filePath(QStringLiteral("deck.txt"));
        QFile file(deck);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(
                "日本でいちばん高い山は「富士山」です。\n今日は朝から「雨」が降っていた。\n") < 0)
            return 1;
        file.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
        SettingsStore store;
        StoreDeckPath(store, deck);
        store.WriteProfileInt(SettingsStore::Section, QStringLiteral("Speech"),
                              folder == &on ? 1 : 0);
        store.WriteProfileInt(SettingsStore::Section, QStringLiteral("Readings"), 0);
    }
    std::vector<double> onMs;
    std::vector<double> offMs;
    bool loadedEarly = false;
    for (int round = 0; round < 42; ++round) {
        // Each goes first in every other round.
        for (int turn = 0; turn < 2; ++turn) {
            const bool speaks = (round + turn) % 2 == 0;
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"), (speaks ? on : off).path(),
                         QString::number(MonotonicMs(), 'f', 3)});
            if (!child.waitForFinished(20000) || child.exitCode() != 0) {
                report.Failed("speech.start",
                              "a start failed: " + child.readAllStandardError().toStdString());
                return report.Finish();
            }
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() != 2)
                return 1;
            loadedEarly = loadedEarly || (speaks && fields[1] == "1");
            // The first round fills the page cache: not counted.
            if (round > 0)
                (speaks ? onMs : offMs).push_back(fields[0].toDouble());
        }
    }
    const double onMedian = Percentile(onMs, 0.5);
    const double offMedian = Percentile(offMs, 0.5);
    if (loadedEarly)
        report.Failed("speech.start", "the analyser was loaded before the first paint");
    else
        report.Figure("speech.start", onMedian, offMedian);
    return report.Finish();
}
