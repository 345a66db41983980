// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The import of a large package of the other flash-card program.
//
//     import_package make FILE     writes a package (collection.anki21) of
//                                  100,000 notes and 1,000,000 reviews
//     import_package run FILE FOLDER STORE
//                                  imports it as the program does (decks in
//                                  FOLDER, reviews into STORE, both emptied
//                                  first) and prints its time and counts

#include "exchange/PackageImport.h"
#include "PackageFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int Notes = 100'000;
constexpr int ReviewsEach = 10;

int Make(const char *path)
{
    fixture::Collection c;
    c.Notes.reserve(Notes);
    c.Cards.reserve(Notes);
    c.Log.reserve(std::size_t{Notes} * ReviewsEach);
    const std::int64_t start = 1'600'000'000'000;
    for (int i = 1; i <= Notes; ++i) {
        // A fifth of the notes cloze notes of two deletions, the others
        // basic notes with a little HTML, as shared decks are.
        if (i % 5 == 0)
            c.Notes.push_back(
                {i, fixture::ClozeType,
                 "{{c1::単語" + std::to_string(i) + "}}の<b>読み</b>は{{c2::たんご}}\x1f"});
        else
            c.Notes.push_back({i, fixture::BasicType,
                               "単語 " + std::to_string(i) + "<br>意味&nbsp;" +
                                   "\x1f"
                                   "たんご" +
                                   std::to_string(i)});
        c.Cards.push_back({i, i, fixture::DefaultDeck, 0});
        for (int r = 0; r < ReviewsEach; ++r)
            c.Log.push_back({start + (std::int64_t{r} * Notes + i) * 1000, i, 1 + (i + r) % 4, 1});
    }
    const std::string package = fixture::Zip({{"collection.anki21", fixture::CollectionFile(c, 2)},
                                              {"meta", fixture::Meta(2)},
                                              {"media", "{}"}});
    std::FILE *file = std::fopen(path, "wb");
    if (file == nullptr)
        return 1;
    const bool written = std::fwrite(package.data(), 1, package.size(), file) == package.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}

int Run(const QString &package, const QString &folder, const QString &store)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const QString &part :
         QStringList{store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm")})
        QFile::remove(part);
    exchange::ImportOptions options;
    options.Folder = folder;
    options.StorePath = store;
    const auto begin = std::chrono::steady_clock::now();
    const exchange::ImportOutcome outcome = exchange::ImportFile(package, options);
    const auto end = std::chrono::steady_clock::now();
    if (outcome.Problem != exchange::ImportProblem::None) {
        std::fprintf(stderr, "import_package: the import failed (%d): %s\n",
                     static_cast<int>(outcome.Problem), qPrintable(outcome.Detail));
        return 1;
    }
    std::printf("import_ms=%.1f notes=%d lines=%d reviews=%d\n",
                std::chrono::duration<double, std::milli>(end - begin).count(), outcome.Notes,
                outcome.Lines, outcome.Reviews);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make" && argc == 3)
        return Make(argv[2]);
    if (mode == "run" && argc == 5)
        return Run(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                   QString::fromLocal8Bit(argv[4]));
    std::fputs("usage: import_package make FILE | run FILE FOLDER STORE\n", stderr);
    return 2;
}
