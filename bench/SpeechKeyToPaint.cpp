// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a key press of ">" to the next card painted, with each card spoken
// when it is shown (the engine installed) against speech off: one card
// window, speech on and off in turns, 200 presses each, 150 ms apart (offscreen
// platform; the sound goes to the tests' platform). The card never waits for
// the voice: speech on <= 1.1 x speech off, medians.

#include "BenchReport.h"
#include "PaintWatch.h"
#include "SpeechBench.h"

#include "platform/FakePlatform.h"
#include "reading/MecabAnalyser.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "speech/OpenJTalkEngine.h"
#include "templates/CardDialogTemplate.h"
#include "ui/CCardDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

const char *const Lines[] = {
    "日本でいちばん高い山は「富士山」です。",
    "今日は朝から「雨」が降っていた。",
    "駅まで「友達」と一緒に歩きました。",
    "この「橋」を渡ってはいけません。",
};

// Notes when the widget is painted: the moment of the paint, not of the
// return of the event loop that painted it (which may go on with other work).
class PaintClock : public PaintWatch
{
public:
    using PaintWatch::PaintWatch;
    QElapsedTimer clock;
    qint64 paintedAt = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedAt < 0 && clock.isValid())
            paintedAt = clock.nsecsElapsed();
        return PaintWatch::eventFilter(watched, event);
    }
};

struct Card
{
    std::unique_ptr<CCardDlg> window;
    std::unique_ptr<PaintClock> watch;
    QWidget *next = nullptr;
};

bool Open(Card &card, Settings &settings, SettingsStore &store, Platform &platform)
{
    card.window = std::make_unique<CCardDlg>(settings, store, platform);
    // The analyser as the program loads it, but for the trial of its
    // dictionary in a copy of the program: this bench is not one.
    card.window->UseReadingAnalyser([] { return reading::MecabAnalyser::Load(); });
    auto *number = card.window->findChild<QLabel *>(QString::number(res::CardControl::ItemNumber));
    card.next = card.window->findChild<QWidget *>(QString::number(res::CardControl::Next));
    if (number == nullptr || card.next == nullptr)
        return false;
    card.watch = std::make_unique<PaintClock>(number);
    card.window->show();
    if (!card.watch->Wait())
        return false;
    card.next->setFocus();
    return !card.window->DeckMissing();
}

// The time of one ">" to the next card painted, in ms; negative when no paint came.
double Step(Card &card)
{
    card.watch->clock.start();
    card.watch->paintedAt = -1;
    card.watch->Forget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Greater, Qt::ShiftModifier, QStringLiteral(">"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Greater, Qt::ShiftModifier, QStringLiteral(">"));
    QApplication::sendEvent(card.next, &press);
    QApplication::sendEvent(card.next, &release);
    if (!card.watch->Wait() || card.watch->paintedAt < 0)
        return -1;
    return double(card.watch->paintedAt) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::Report report(argc, argv);
    QApplication app(argc, argv);
    if (!speech::OpenJTalkEngine::Load().Engine) {
        report.Failed("speech.key_to_paint", "the voice engine is not installed");
        return report.Finish();
    }
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    const QString deck = folder.filePath(QStringLiteral("deck.txt"));
    QFile file(deck);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 0; i < 100; ++i)
        for (const char *line : Lines)
            file.write(QByteArray(line) + "\n");
    file.close();

    FakePlatform platform;
    platform.setProgramFilePath(folder.filePath(QStringLiteral("ankifuda")));
    SettingsStore store;
    StoreDeckPath(store, deck);
    Settings settings;
    Card card;
    if (!Open(card, settings, store, platform))
        return 1;

    // One window, speech on and off in turns (the window reads the setting
    // at each card), each first in every other pair: neither pays alone for
    // what the pause leaves behind.
    std::vector<double> off;
    std::vector<double> on;
    int spoken = 0; // presses with speech on after which the card was being spoken
    for (int round = 0; round < 404; ++round) {
        const bool speaks = (round % 4 == 0 || round % 4 == 3);
        settings.Speech = speaks ? 1 : 0;
        const double ms = Step(card);
        if (ms < 0) {
            report.Failed("speech.key_to_paint", "the card was never painted");
            return report.Finish();
        }
        // The first rounds load the analyser and the engine: not counted.
        if (round >= 4)
            (speaks ? on : off).push_back(ms);
        // The voice goes on between the learner's keys.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 150)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        spoken += speaks && card.window->Speaking() ? 1 : 0;
    }
    if (spoken < 150 || platform.callsOf(FakePlatform::Kind::PlaySound).isEmpty()) {
        report.Failed("speech.key_to_paint",
                      "the cards were not spoken (" + std::to_string(spoken) + ")");
        return report.Finish();
    }
    const double offMs = Percentile(off, 0.5);
    const double onMs = Percentile(on, 0.5);
    report.Figure("speech.key_to_paint", onMs, offMs);
    return report.Finish();
}
