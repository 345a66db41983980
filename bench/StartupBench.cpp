// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start to the first item painted, and the peak memory then, as the learner
// sees them: on an X server (DISPLAY), the program started with fresh
// settings in a folder of its own for every start, against a bare Qt window
// of the card's size started the same way. The starts take turns in every
// round, so that a drift of the shared machine weighs on all alike, and each
// figure is the median over the rounds.
//
//   startup_bench [--strict] [--rounds=N] [features|due|langdrill]...
//
//   features   plain settings; readings on; readings and due items first
//              (10,000 items in the store, 500 due) on a small and on a
//              10,000-line deck: each against the bare window
//   due        due items first with 50,000 due and ten million reviews,
//              against the option off, warm and cold
//   langdrill  a GTK 2 drill program on the same 100 facts, for reference

#include "BenchData.h"
#include "BenchReport.h"
#include "BenchRun.h"
#include "BenchStore.h"
#include "reviewstore/FirstDueCache.h"
#include "reviewstore/ReviewStore.h"
#include "XWatch.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Caption = "アンキフダ";
// What the bare window shows: a line like the decks' items.
const std::string BareText = "第1問　東京駅から大阪まで新幹線で行くと「3時間」かかります。";

// One way of starting: the program on a deck with settings and a review
// store, or the bare window.
struct Start
{
    std::string name;
    bool bare = false; // the bare window, with the deck's text in its label when there is one
    std::string deck;
    std::string settings; // lines of the [Option] group
    std::string store;    // a review store, or none
    bool cold = false;    // deck and store dropped from the page cache first
};

struct Times
{
    std::vector<double> ms;
    std::vector<double> kib;
};

class Starter
{
public:
    Starter() = default;

    bench::Launched Once(const Start &start)
    {
        bench::ChildFolder folder;
        bench::Launch launch;
        launch.folder = folder.Path().string();
        launch.environment = folder.Environment();
        if (start.bare) {
            launch.argv = {BARE_WINDOW, "680", "453"};
            if (!start.settings.empty())
                launch.argv.push_back(start.settings);
            const bench::Launched launched = m_x.Start(launch, "bare-window");
            bench::XWatch::Stop(launched);
            return launched;
        }
        fs::create_symlink(fs::canonical(start.deck), folder.Path() / "define.txt");
        fs::create_directories(folder.SettingsFile().parent_path());
        std::ofstream(folder.SettingsFile()) << "[Option]\n" << start.settings;
        if (!start.store.empty()) {
            fs::create_directories(folder.ProgramData());
            const fs::path store = folder.ProgramData() / "reviews.sqlite";
            fs::create_symlink(fs::canonical(start.store), store);
            // As the end of an earlier run on the deck left it: the store
            // closed, at rest (an earlier round's program was stopped with
            // it open), its first due item kept beside it, which nothing
            // wrote since.
            if (start.settings.find("DueFirst=1") != std::string::npos) {
                const QString storeFile = QString::fromStdString(store.string());
                const QString deckKey = ReviewStore::DeckPathKey(
                    QString::fromStdString((folder.Path() / "define.txt").string()));
                const bool opened = ReviewStore(storeFile).Open();
                // A store its closing has just written is kept only once the
                // file system's clock has moved on (a few ms), as between
                // two runs of a learner.
                bool kept = opened && WriteFirstDueCache(storeFile, deckKey);
                if (opened && !kept) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    kept = WriteFirstDueCache(storeFile, deckKey);
                }
                if (!kept)
                    throw std::runtime_error(
                        "the first due item could not be kept beside the store");
            }
        }
        if (start.cold) {
            bench::DropFromPageCache(start.deck);
            if (!start.store.empty())
                bench::DropFromPageCache(start.store);
        }
        launch.argv = {PROGRAM};
        const bench::Launched launched = m_x.Start(launch, Caption);
        bench::XWatch::Stop(launched);
        return launched;
    }

    // Each start once to warm the caches, then rounds of all in turn.
    std::map<std::string, Times> Rounds(const std::vector<Start> &starts, int rounds)
    {
        std::map<std::string, Times> times;
        for (const Start &start : starts)
            Once(start);
        for (int round = 0; round < rounds; ++round) {
            for (const Start &start : starts) {
                const bench::Launched launched = Once(start);
                times[start.name].ms.push_back(launched.paintMs);
                times[start.name].kib.push_back(static_cast<double>(launched.peakKib));
            }
        }
        return times;
    }

private:
    bench::XWatch m_x;
};

double MedianMs(std::map<std::string, Times> &times, const std::string &name)
{
    return bench::Median(times[name].ms);
}

double MedianMb(std::map<std::string, Times> &times, const std::string &name)
{
    return bench::Median(times[name].kib) / 1024;
}

void Features(bench::Report &report, Starter &starter, int rounds)
{
    const std::string small = BenchDataFile("deck-20KB.txt").string();
    const QString mid = benchstore::DistinctDeck(600);
    const QString large = benchstore::DistinctDeck(10000);
    const QString midStore = benchstore::StudyStore({mid, 10000, 500, 30000});
    const QString largeStore = benchstore::StudyStore({large, 10000, 500, 30000});
    if (!fs::exists(small) || midStore.isEmpty() || largeStore.isEmpty()) {
        report.Failed("start.plain", "the decks or stores are missing; scripts/bench makes them");
        return;
    }
    const std::string readings = "Readings=2\n";
    const std::string every = "Readings=2\nDueFirst=1\n";
    const std::vector<Start> starts = {
        // The card's own floor: the toolkit drawing a line of Japanese in a
        // window of the card's size (the font of the card loaded with it).
        {"bare", true, {}, BareText, {}, false},
        {"bare-latin", true, {}, {}, {}, false},
        {"plain", false, small, {}, {}, false},
        {"readings", false, small, readings, {}, false},
        {"every-600", false, mid.toStdString(), every, midStore.toStdString(), false},
        {"every-10000", false, large.toStdString(), every, largeStore.toStdString(), false},
    };
    auto times = starter.Rounds(starts, rounds);
    const double bare = MedianMs(times, "bare");
    report.Figure("start.bare_latin", MedianMs(times, "bare-latin"), bare);
    report.Figure("memory.bare_latin", MedianMb(times, "bare-latin"), MedianMb(times, "bare"));
    report.Figure("start.plain", MedianMs(times, "plain"), bare);
    report.Figure("start.readings", MedianMs(times, "readings"), bare);
    report.Figure("start.every_feature", MedianMs(times, "every-600"), bare);
    report.Figure("start.every_feature_large", MedianMs(times, "every-10000"), bare);
    const double bareMb = MedianMb(times, "bare");
    report.Figure("memory.plain", MedianMb(times, "plain"), bareMb);
    report.Figure("memory.readings", MedianMb(times, "readings"), bareMb);
    report.Figure("memory.every_feature", MedianMb(times, "every-10000"), bareMb);
}

void DueFirst(bench::Report &report, Starter &starter, int rounds)
{
    const QString deck = benchstore::DistinctDeck(60000);
    const QString store10M = benchstore::StudyStore({deck, 60000, 50000, 10000000});
    const QString store1M = benchstore::StudyStore({deck, 60000, 50000, 1000000});
    if (store10M.isEmpty() || store1M.isEmpty()) {
        report.Failed("due.warm_10M", "the stores could not be made");
        return;
    }
    const std::string on = "DueFirst=1\n";
    const std::string off = "DueFirst=0\n";
    const std::string d = deck.toStdString();
    const std::vector<Start> starts = {
        {"off", false, d, off, store10M.toStdString(), false},
        {"on", false, d, on, store10M.toStdString(), false},
        {"off-cold-10M", false, d, off, store10M.toStdString(), true},
        {"on-cold-10M", false, d, on, store10M.toStdString(), true},
        {"off-cold-1M", false, d, off, store1M.toStdString(), true},
        {"on-cold-1M", false, d, on, store1M.toStdString(), true},
    };
    auto times = starter.Rounds(starts, rounds);
    report.Figure("due.warm_10M", MedianMs(times, "on"), MedianMs(times, "off"));
    report.Figure("due.cold_1M", MedianMs(times, "on-cold-1M"), MedianMs(times, "off-cold-1M"));
    report.Figure("due.cold_10M", MedianMs(times, "on-cold-10M"), MedianMs(times, "off-cold-10M"));
}

// The same 100 facts as a deck of this program and as a drill file of
// langdrill, each timed from its start until its window has drawn its last
// paint before 200 ms of quiet: GTK 2 draws a window widget by widget, so its
// first drawing is not its card.
void Langdrill(bench::Report &report, int rounds)
{
    const fs::path hundred = BenchDataFile("deck-100-lines.txt");
    const fs::path drill = BenchDataFile("drill-100-lines.drill");
    if (!fs::exists(hundred)) {
        std::ofstream out(hundred);
        for (int i = 1; i <= 100; ++i)
            out << "第" << i << "問の答えは「答え" << i << "」です。\n";
    }
    if (!fs::exists(drill)) {
        std::ofstream out(drill);
        out << "[Application]\nsense=0\ndirectSenseName=Japanese\nreverseSenseName=English\n"
               "quizzAnswerNr=8\nhQuizz=40\nwQuizz=300\ntimer=10\nuseTimer=0\n\n[Facts]\n";
        for (int i = 1; i <= 100; ++i)
            out << "第" << i << "問の答え=answer " << i << "\n";
    }
    bench::XWatch x;
    const auto settled = [&x, &hundred](const std::vector<std::string> &argv,
                                        const std::string &caption) {
        bench::ChildFolder folder;
        fs::create_symlink(hundred, folder.Path() / "define.txt");
        const bench::Launched launched =
            x.StartSettled({argv, folder.Path().string(), folder.Environment()}, caption,
                           std::chrono::milliseconds(200));
        bench::XWatch::Stop(launched);
        return launched.paintMs;
    };
    std::vector<double> ours, theirs;
    const bool present = std::system("command -v langdrill >/dev/null 2>&1") == 0;
    for (int round = -1; round < rounds; ++round) {
        const double ms = settled({PROGRAM}, Caption);
        if (round >= 0)
            ours.push_back(ms);
        if (present) {
            const double drillMs = settled({"langdrill", drill.string()}, "Language Drills");
            if (round >= 0)
                theirs.push_back(drillMs);
        }
    }
    // Without the package, the figure it gave on this machine stands in.
    const double drillMs = present ? bench::Median(theirs) : 55;
    report.Figure("start.beside_langdrill", bench::Median(ours), drillMs);
    if (!present)
        report.Note("langdrill is not installed: its figure of an earlier run (55 ms) stands in");
}

} // namespace

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv); // for the stores' Qt SQL
    int rounds = 21;
    std::set<std::string> groups;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--rounds=", 0) == 0)
            rounds = std::max(1, std::atoi(arg.c_str() + 9));
        else
            groups.insert(arg);
    }
    const auto wanted = [&groups](const char *group) {
        return groups.empty() || groups.contains(group);
    };
    try {
        Starter starter;
        if (wanted("features"))
            Features(report, starter, rounds);
        if (wanted("due"))
            DueFirst(report, starter, rounds);
        if (wanted("langdrill"))
            Langdrill(report, rounds);
    } catch (const std::exception &error) {
        report.Failed("start.plain", error.what());
    }
    return report.Finish();
}
