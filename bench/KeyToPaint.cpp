// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a key press of ">" to the next item painted in the card window, on a
// small and a large deck (offscreen platform). The step should cost the same
// whatever the deck's size, and stay well below what a user can notice. On
// the small deck also with readings above the kanji of the whole card.

#include "BenchData.h"
#include "PaintWatch.h"

#include "platform/FakePlatform.h"
#include "reading/MecabAnalyser.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "templates/CardDialogTemplate.h"
#include "ui/CCardDlg.h"
#include "ui/ItemTextPainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void KeyToPaint(benchmark::State &state, const char *deckName, int readings)
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    FakePlatform platform;
    platform.setProgramFilePath(folder.filePath(QStringLiteral("ankifuda")));
    SettingsStore store;
    StoreDeckPath(store, QString::fromStdString(BenchDataFile(deckName).string()));
    StoreReadings(store, Settings{.Readings = readings});
    Settings settings;
    CCardDlg card(settings, store, platform);
    // The analyser as the program loads it, but for the trial of its
    // dictionary in a copy of the program, which a first use pays once.
    card.UseReadingAnalyser([] { return reading::MecabAnalyser::Load(); });
    // Every item has its own number; the masked text of two items may be the
    // same. The number and the text are painted in one pass.
    auto *number = card.findChild<QLabel *>(QString::number(res::CardControl::ItemNumber));
    if (number == nullptr) {
        state.SkipWithError("the card window has no item number");
        return;
    }
    PaintWatch watch(number);
    card.show();
    if (!watch.Wait()) {
        state.SkipWithError("the card window was never painted");
        return;
    }
    if (card.DeckMissing()) {
        state.SkipWithError("the deck does not open; scripts/bench generates it");
        return;
    }
    // The first item loaded the analyser (its line keeps the room for
    // readings only when it could be); without it there is nothing to time.
    // The items' readings wait for their hidden words.
    if (readings != 0 && !card.TextPainter().HasRubyLine()) {
        state.SkipWithError("no readings: install libmecab2 and mecab-ipadic-utf8");
        return;
    }
    // The key goes where the user's key would: to the focused button, the
    // next-item button, as after the start.
    auto *next = card.findChild<QWidget *>(QString::number(res::CardControl::Next));
    if (next == nullptr) {
        state.SkipWithError("the card window has no next-item button");
        return;
    }
    next->setFocus();
    QWidget *target = next;
    for (auto _ : state) {
        watch.Forget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Greater, Qt::ShiftModifier, QStringLiteral(">"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Greater, Qt::ShiftModifier,
                          QStringLiteral(">"));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        if (!watch.Wait()) {
            state.SkipWithError("the next item was never painted");
            break;
        }
    }
}

BENCHMARK_CAPTURE(KeyToPaint, deck_20KB, "deck-20KB.txt", 0)->UseRealTime();
BENCHMARK_CAPTURE(KeyToPaint, deck_200MB, "deck-200MB.txt", 0)->UseRealTime();
BENCHMARK_CAPTURE(KeyToPaint, deck_20KB_readings, "deck-20KB.txt", 2)->UseRealTime();

} // namespace
