// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From the speech key to the first sound handed to the audio device, on a
// card of 30 characters, with the engine installed (offscreen platform; the
// sound goes to a platform that notes when it comes). The median and the
// 95th percentile of 21 presses; the anchor is the engine alone on the same
// text, started as a process and its sound read. Goal: 150 ms.

#include "BenchReport.h"
#include "SpeechBench.h"

#include "platform/FakePlatform.h"
#include "reading/MecabAnalyser.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "speech/OpenJTalkEngine.h"
#include "ui/CCardDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// 30 characters, one line, nothing hidden.
const char *const Sentence = "今日は朝から雨が降っていたので、駅まで友達と一緒に歩きました。";

class TimedPlatform : public FakePlatform
{
public:
    bool PlaySound(const QByteArray &wav, std::function<void()> finished) override
    {
        if (!played)
            played = clock.nsecsElapsed();
        return FakePlatform::PlaySound(wav, std::move(finished));
    }

    QElapsedTimer clock;
    std::optional<qint64> played;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::Report report(argc, argv);
    QApplication app(argc, argv);
    const speech::LoadedEngine loaded = speech::OpenJTalkEngine::Load();
    if (!loaded.Engine) {
        report.Failed("speech.first_sound", "the voice engine is not installed: " +
                                                loaded.MissingPackages.join(u' ').toStdString());
        return report.Finish();
    }
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    const QString deck = folder.filePath(QStringLiteral("deck.txt"));
    QFile file(deck);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(Sentence) + "\n") < 0)
        return 1;
    file.close();
    TimedPlatform platform;
    platform.setProgramFilePath(folder.filePath(QStringLiteral("ankifuda")));
    SettingsStore store;
    StoreDeckPath(store, deck);
    Settings settings;
    CCardDlg card(settings, store, platform);
    // The analyser as the program loads it, but for the trial of its
    // dictionary in a copy of the program: this bench is not one.
    card.UseReadingAnalyser([] { return reading::MecabAnalyser::Load(); });
    card.show();
    card.activateWindow();
    if (!QTest::qWaitForWindowActive(&card)) {
        report.Failed("speech.first_sound", "the window did not become active");
        return report.Finish();
    }

    // The reading analyser, its dictionary tried first, is loaded before
    // the rounds: the readings load it once the card is shown.
    card.Session().ReadingsOfText(Sentence);

    std::vector<double> keys;
    std::vector<double> alone;
    for (int round = 0; round < 22; ++round) {
        platform.played.reset();
        platform.clock.start();
        // Through the window's shortcuts, as a key of the keyboard comes.
        QTest::keyClick(&card, Qt::Key_R);
        while (!platform.played && platform.clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!platform.played) {
            report.Failed("speech.first_sound", "nothing was played");
            return report.Finish();
        }
        // The first round loads the analyser and the engine: not counted.
        if (round > 0)
            keys.push_back(double(*platform.played) / 1e6);

        const std::atomic<bool> cancelled{false};
        QString error;
        QElapsedTimer engine;
        engine.start();
        if (!loaded.Engine->Synthesise(QStringLiteral("きょうはあさからあめがふっていたので、えきま"
                                                      "でともだちといっしょにあるきました。"),
                                       cancelled, error))
            return 1;
        if (round > 0)
            alone.push_back(double(engine.nsecsElapsed()) / 1e6);
    }
    const double median = Percentile(keys, 0.5);
    const double p95 = Percentile(keys, 0.95);
    const double anchor = Percentile(alone, 0.5);
    report.Figure("speech.first_sound", median, anchor);
    report.Note("speech key to first sound, 95th percentile: " +
                QString::number(p95, 'f', 1).toStdString() + " ms");
    return report.Finish();
}
