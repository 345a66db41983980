// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study record at ten million reviews over the last year, each figure
// in a process of its own:
//
//     study_record_open STORE open       the first open, the store's files in memory
//     study_record_open STORE open-cold  the same with the store's files dropped
//                                        from memory (posix_fadvise) before it
//     study_record_open STORE upgrade    a copy of the store as the release before
//                                        the day counts wrote it, brought up to date
//                                        by the store: the one pass over the log
//
// The first open is timed from asking for the window, the way the card
// window asks (its module loaded from beside the built program, Qt Charts
// with it), to every picture painted, on the offscreen platform. A STORE
// that does not exist yet is made first (some minutes).

#include "PaintWatch.h"
#include "RecordFigure.h"
#include "TenMillionReviews.h"

#include "dialogs/StatisticsWindow.h"
#include "platform/FakePlatform.h"
#include "reviewstore/ReviewStore.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

const QString Connection = QStringLiteral("bench");

// The file's pages dropped from memory, as after a restart of the machine.
void DropFromMemory(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The file read through once, so that its pages are in memory.
void ReadThrough(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.read(1 << 20).isEmpty()) {
    }
}

// ms from asking for the window until each of its pictures was painted;
// negative when one never was.
double OpenAndPaint(FakePlatform &platform)
{
    QElapsedTimer clock;
    double ms = -1;
    platform.queueRunModal([&](QDialog &dialog) {
        dialog.show();
        std::vector<std::unique_ptr<PaintWatch>> watches;
        for (QChartView *view : dialog.findChildren<QChartView *>())
            watches.push_back(std::make_unique<PaintWatch>(view->viewport()));
        watches.push_back(
            std::make_unique<PaintWatch>(dialog.findChild<QWidget *>(QStringLiteral("calendar"))));
        for (const auto &watch : watches) {
            if (!watch->Wait())
                return int(QDialog::Rejected);
        }
        ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return int(QDialog::Rejected);
    });
    clock.start();
    statisticswindow::Open(platform, Connection, nullptr);
    return ms;
}

// A copy of store as the release before the day counts left it.
bool OldCopy(const QString &store, const QString &copy, QString *error)
{
    QFile::remove(copy);
    if (!QFile::copy(store, copy)) {
        *error = QStringLiteral("cannot copy the store to ") + copy;
        return false;
    }
    bool done = false;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        database.setDatabaseName(copy);
        QSqlQuery query(database);
        done = database.open() && query.exec(QStringLiteral("DROP TABLE review_quarter")) &&
               query.exec(QStringLiteral("DROP TRIGGER review_quarter_insert")) &&
               query.exec(QStringLiteral("DROP TRIGGER review_quarter_delete")) &&
               query.exec(QStringLiteral("DROP TRIGGER review_quarter_update")) &&
               query.exec(QStringLiteral("PRAGMA user_version = 1"));
        if (!done)
            *error = query.lastError().text();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return done;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(2);
    if (arguments.size() != 3 ||
        (mode != QStringLiteral("open") && mode != QStringLiteral("open-cold") &&
         mode != QStringLiteral("upgrade"))) {
        errors << "usage: study_record_open STORE open|open-cold|upgrade\n";
        return 2;
    }
    const QString store = arguments.at(1);
    QString error;
    if (!QFileInfo::exists(store) && !MakeTenMillionReviews(store, &error)) {
        errors << "study_record_open: " << error << '\n';
        return 1;
    }

    if (mode == QStringLiteral("upgrade")) {
        const QString copy = store + QStringLiteral(".before-counts");
        if (!OldCopy(store, copy, &error)) {
            errors << "study_record_open: " << error << '\n';
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        bool opened = false;
        {
            ReviewStore upgraded(copy);
            opened = upgraded.Open();
        }
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-wal"));
        QFile::remove(copy + QStringLiteral("-shm"));
        if (!opened) {
            errors << "study_record_open: the old store was not brought up to date\n";
            return 1;
        }
        PrintRecordFigure(QStringLiteral("study record: day counts built at upgrade, 10M reviews"),
                          ms, QStringLiteral("ms"), std::nullopt, std::nullopt);
        return 0;
    }

    const bool cold = mode == QStringLiteral("open-cold");
    if (!cold)
        ReadThrough(store);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    database.setDatabaseName(store);
    QSqlQuery count(database);
    if (!database.open() || !count.exec(QStringLiteral("SELECT max(id) FROM review")) ||
        !count.next()) {
        errors << "study_record_open: the store does not open: " << store << '\n';
        return 1;
    }
    count.finish();
    if (cold) {
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            DropFromMemory(store + suffix);
    }
    FakePlatform platform;
    platform.setNow(TenMillionReviewsNow());
    platform.setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
    const double ms = OpenAndPaint(platform);
    if (ms < 0 || !platform.callsOf(FakePlatform::Kind::MessageBox).isEmpty()) {
        errors << "study_record_open: the window did not open and paint\n";
        return 1;
    }
    PrintRecordFigure(cold ? QStringLiteral("study record first open, 10M reviews, cold")
                           : QStringLiteral("study record first open, 10M reviews, warm"),
                      ms, QStringLiteral("ms"), std::nullopt,
                      RecordGoal{false, cold ? 500.0 : 300.0});
    return 0;
}
