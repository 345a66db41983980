// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How well automatic display keeps its period: starts it on the program's
// own timer with an interval of seconds, lets ticks ticks pass, and prints
// the time they took in milliseconds. Each tick steps through a deck as the
// card window does, so the work of a tick weighs in.
//
//   auto_display_period <deck> <ticks> <seconds>

#include "deck/DeckReader.h"
#include "deck/MaskItem.h"
#include "platform/QtPlatform.h"
#include "study/AutoDisplay.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: auto_display_period <deck> <ticks> <seconds>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int ticks = std::atoi(argv[2]);
    const int seconds = std::atoi(argv[3]);

    deck::DeckReader reader;
    if (!reader.Open(argv[1], false, 0).HasItem()) {
        std::fprintf(stderr, "auto_display_period: %s does not open\n", argv[1]);
        return 1;
    }
    QtPlatform platform(QStringLiteral("bench"));
    QElapsedTimer clock;
    int seen = 0;
    std::size_t shownBytes = 0;
    AutoDisplay display(platform, [&] {
        const deck::ReadResult &read = reader.Next();
        shownBytes +=
            deck::MaskItem(read.Text, deck::BracketPairs[0], deck::MaskSymbols[0]).Masked.size();
        if (++seen == ticks)
            QApplication::exit(0);
    });
    clock.start();
    if (!display.Start(seconds)) {
        std::fprintf(stderr, "auto_display_period: the timer did not start\n");
        return 1;
    }
    QApplication::exec();
    std::printf("ticks_ms=%.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return seen == ticks && shownBytes > 0 ? 0 : 1;
}
