// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a key press of ">" at the X server (XTEST) to the window's next
// drawing (Damage), with every feature on: readings on the whole card and
// due items first from a store of 10,000 items. The 99th percentile of the
// presses, on the small and on the large deck, beside the same with plain
// settings.
//
//   key_repaint_bench [--strict] [--presses=N]

#include "BenchData.h"
#include "BenchReport.h"
#include "BenchRun.h"
#include "BenchStore.h"
#include "XWatch.h"

#include <QCoreApplication>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The presses on the deck; with every feature on when a store is given,
// with plain settings otherwise.
std::vector<double> Presses(bench::XWatch &x, const fs::path &deck, const QString &store,
                            int presses)
{
    bench::ChildFolder folder;
    fs::create_symlink(fs::canonical(deck), folder.Path() / "define.txt");
    fs::create_directories(folder.SettingsFile().parent_path());
    std::ofstream settings(folder.SettingsFile());
    settings << "[Option]\n";
    if (!store.isEmpty()) {
        // A learner past the start that introduced due items first: that
        // once-only message is no key press of a study run.
        settings << "Readings=2\nDueFirst=1\nDueFirstTold=1\n";
        fs::create_directories(folder.ProgramData());
        fs::create_symlink(fs::canonical(store.toStdString()),
                           folder.ProgramData() / "reviews.sqlite");
    }
    settings.close();
    const bench::Launched launched =
        x.Start({{PROGRAM}, folder.Path().string(), folder.Environment()}, "アンキフダ");
    try {
        std::vector<double> ms = x.PressGreater(launched, presses);
        bench::XWatch::Stop(launched);
        return ms;
    } catch (...) {
        bench::XWatch::Stop(launched);
        throw;
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv);
    int presses = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--presses=", 0) == 0)
            presses = std::max(1, std::atoi(argv[i] + 10));
    }
    const struct
    {
        const char *id;
        const char *deck;
    } decks[] = {{"key.p99_small", "deck-20KB.txt"}, {"key.p99_large", "deck-200MB.txt"}};
    try {
        bench::XWatch x;
        for (const auto &deck : decks) {
            const fs::path file = BenchDataFile(deck.deck);
            const QString path = QString::fromStdString(file.string());
            const QString store = benchstore::StudyStore({path, 10000, 20, 30000});
            if (!fs::exists(file) || store.isEmpty()) {
                report.Failed(deck.id, "the deck or its store is missing");
                continue;
            }
            const std::vector<double> ms = Presses(x, file, store, presses);
            // The same presses with plain settings: what the machine and the
            // toolkit make of the tail.
            const std::vector<double> plain = Presses(x, file, {}, presses);
            report.Figure(deck.id, bench::Percentile(ms, 0.99), bench::Percentile(plain, 0.99));
            report.Note("median " + std::to_string(bench::Median(ms)).substr(0, 5) +
                        " ms, slowest " + std::to_string(bench::Percentile(ms, 1.0)).substr(0, 5) +
                        " ms");
        }
    } catch (const std::exception &error) {
        report.Failed("key.p99_small", error.what());
    }
    return report.Finish();
}
