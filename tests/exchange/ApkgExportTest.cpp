// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ApkgExport.h"
#include "deck/ItemFingerprint.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"
#include "reviewstore/ReviewStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace exchange;
using review::Rating;

namespace {

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every review of a store: when, its grade, and the length of its item.
QList<QList<qint64>> ReviewsIn(const QString &store)
{
    QList<QList<qint64>> reviews;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
        db.setDatabaseName(store);
        if (db.open()) {
            QSqlQuery query(u"SELECT r.reviewed_ms, r.rating, i.length FROM review r JOIN item i"
                            " ON r.item_id = i.id ORDER BY r.reviewed_ms"_s,
                            db);
            while (query.next())
                reviews.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                                query.value(2).toLongLong()});
        }
    }
    QSqlDatabase::removeDatabase(u"look"_s);
    return reviews;
}

// The answers of a query on the collection of a package, one string a row,
// its columns joined by '|'.
QStringList Query(const std::string &collection, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    auto *copy = static_cast<unsigned char *>(sqlite3_malloc64(collection.size()));
    std::memcpy(copy, collection.data(), collection.size());
    const auto size = static_cast<sqlite3_int64>(collection.size());
    sqlite3_deserialize(db, "main", copy, size, size,
                        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    QStringList rows;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                columns.append(QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, i))));
            rows.append(columns.join(u'|'));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

} // namespace

// A deck goes out as a package of the other program's legacy schema, which
// its desktop and phone programs import, and comes back in unchanged.
class ApkgExportTest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    QString m_deck;
    QString m_store;
    QString m_package;
    int m_reviewed = 0;

    // Reviews the learner made here: hard and easy as the optimizer's log
    // keeps them, again and good as the card window gives them.
    void Review(const QByteArray &line, const QList<Rating> &ratings)
    {
        ReviewStore store(m_store);
        const QByteArray deck = ReadFile(m_deck);
        const ReviewedItem item{deck::LineFingerprintOf(line.toStdString()),
                                ReviewStore::DeckPathKey(m_deck), deck.indexOf(line)};
        // Each item's reviews at a time of their own: the log of the package
        // is keyed by the time.
        QDateTime when(QDate(2026, 2, 1), QTime(9, m_reviewed++));
        for (const Rating rating : ratings) {
            QVERIFY(store.Record(item, rating, when, review::Scheduler()).has_value());
            when = when.addDays(3);
        }
    }

private Q_SLOTS:
    void init()
    {
        m_reviewed = 0;
        m_dir.emplace();
        m_deck = m_dir->filePath(u"地理.txt"_s);
        m_store = m_dir->filePath(u"reviews.sqlite"_s);
        m_package = m_dir->filePath(u"out.apkg"_s);
        QVERIFY(WriteFile(m_deck, "「東京」は日本の首都\n"
                                  "; a comment\n"
                                  "a & b <c> 「d」\r\n"
                                  "no brackets\n"
                                  "two 「x」 and 「y」\n"));
    }

    void packageImportsBackUnchanged()
    {
        Review("「東京」は日本の首都", {Rating::Hard, Rating::Good, Rating::Again});
        Review("two 「x」 and 「y」", {Rating::Easy});
        ExportOptions options;
        options.StorePath = m_store;
        const ExportOutcome exported = ExportDeck(m_deck, m_package, options);
        QVERIFY2(exported.Written, qPrintable(exported.Error));
        QCOMPARE(exported.Notes, 3);
        QCOMPARE(exported.Skipped, 1); // hides nothing: no cloze note
        QCOMPARE(exported.Reviews, 4);

        const QString folder = m_dir->filePath(u"back"_s);
        QVERIFY(QDir().mkpath(folder));
        ImportOptions back;
        back.Folder = folder;
        back.StorePath = m_dir->filePath(u"other.sqlite"_s);
        const ImportOutcome imported = ImportFile(m_package, back);
        QCOMPARE(imported.Problem, ImportProblem::None);
        QByteArray lines = ReadFile(imported.Files.value(0));
        QVERIFY(lines.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(lines.mid(3),
                 QByteArray("「東京」は日本の首都\na & b <c> 「d」\ntwo 「x」 and 「y」\n"));
        // The same reviews of the same items (by their lines' lengths).
        QCOMPARE(ReviewsIn(back.StorePath), ReviewsIn(m_store));
    }

    // The package holds the tables of the legacy schema with the columns
    // the other program's repository documents for them.
    void packageHoldsTheLegacySchema()
    {
        Review("「東京」は日本の首都", {Rating::Good});
        ExportOptions options;
        options.StorePath = m_store;
        options.NowMs = QDateTime(QDate(2026, 2, 2), QTime(12, 0)).toMSecsSinceEpoch();
        QVERIFY(ExportDeck(m_deck, m_package, options).Written);
        const QByteArray bytes = ReadFile(m_package);
        const PackageRead package = ReadPackage(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(package.Problem, PackageProblem::None);
        QCOMPARE(package.Version, 1); // collection.anki2, no meta
        const std::string &collection = package.Collection;

        const auto columns = [&collection](const char *table) {
            return Query(collection,
                         (std::string("SELECT group_concat(name, ' ') FROM pragma_table_info('") +
                          table + "')")
                             .c_str())
                .value(0);
        };
        QCOMPARE(columns("col"), u"id crt mod scm ver dty usn ls conf models decks dconf tags"_s);
        QCOMPARE(columns("notes"), u"id guid mid mod usn tags flds sfld csum flags data"_s);
        QCOMPARE(columns("cards"), u"id nid did ord mod usn type queue due ivl factor reps lapses"
                                   " left odue odid flags data"_s);
        QCOMPARE(columns("revlog"), u"id cid usn ease ivl lastIvl factor time type"_s);
        QCOMPARE(columns("graves"), u"usn oid type"_s);
        QCOMPARE(Query(collection, "SELECT ver FROM col"), QStringList{u"11"_s});

        const QJsonObject models =
            QJsonDocument::fromJson(Query(collection, "SELECT models FROM col").value(0).toUtf8())
                .object();
        QCOMPARE(models.size(), 1);
        const QJsonObject model = models.begin().value().toObject();
        QCOMPARE(model.value(u"type"_s).toInt(), 1); // cloze
        QCOMPARE(model.value(u"tmpls"_s)[0][u"qfmt"_s].toString(), u"{{cloze:Text}}"_s);

        QCOMPARE(
            Query(collection, "SELECT flds FROM notes ORDER BY id"),
            (QStringList{u"{{c1::東京}}は日本の首都\x1f"_s, u"a &amp; b &lt;c&gt; {{c1::d}}\x1f"_s,
                         u"two {{c1::x}} and {{c1::y}}\x1f"_s}));
        // The reviewed card is a review card due in its interval (good on
        // the first day: 3 days from 1 February); the others are new.
        QCOMPARE(Query(collection, "SELECT type, queue, due, ivl, reps FROM cards ORDER BY id"),
                 (QStringList{u"2|2|2|3|1"_s, u"0|0|2|0|0"_s, u"0|0|3|0|0"_s}));
        QCOMPARE(Query(collection, "SELECT ease, type FROM revlog"), QStringList{u"3|0"_s});
    }

    void shiftJisDeckGoesOutAsUtf8()
    {
        QVERIFY(WriteFile(m_deck, "\x8C\xA2\x81\x75\x82\xA2\x82\xCA\x81\x76\n")); // 犬「いぬ」
        ExportOptions options;
        options.StorePath = m_store;
        QVERIFY(ExportDeck(m_deck, m_package, options).Written);
        const QByteArray bytes = ReadFile(m_package);
        const PackageRead package = ReadPackage(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(Query(package.Collection, "SELECT flds FROM notes"),
                 QStringList{u"犬{{c1::いぬ}}\x1f"_s});
        QVERIFY(!QFile::exists(m_store)); // a store that is not there stays so
    }

    // The package is written to a temporary file beside its place first:
    // one that cannot take its place leaves nothing behind.
    void failedExportLeavesNothing()
    {
        QVERIFY(QDir().mkpath(m_package)); // a folder where the package would go
        const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);
        ExportOptions options;
        options.StorePath = m_store;
        const ExportOutcome outcome = ExportDeck(m_deck, m_package, options);
        QVERIFY(!outcome.Written);
        QVERIFY(!outcome.Error.isEmpty());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
};

QTEST_GUILESS_MAIN(ApkgExportTest)
#include "ApkgExportTest.moc"
