// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewLogExport.h"

#include "reviewstore/StoreConnection.h"
#include "reviewstore/WriteWhole.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#ifndef _WIN32
#include "reviewstore/SqliteStatement.h"

#include <sqlite3.h>
#endif

#include <array>
#include <charconv>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype FlushAt = 1 << 16;
// Progress is told, and a cancel looked for, after this many lines.
constexpr qint64 ProgressEvery = 1 << 15;

// Reviews of one millisecond keep the order they were written in.
constexpr const char *LogInOrder =
    "SELECT item_id, reviewed_ms, rating, state FROM review ORDER BY reviewed_ms, id";

// True when path names something that is there and is neither a regular file
// (nor a link to one) nor a folder: the new file would take its place. A
// folder is left to the save to refuse.
bool NamesAnotherKind(const QString &path)
{
    const QFileInfo file(path); // through links
    return file.exists() && !file.isFile() && !file.isDir();
}

// The log's rows in order, four numbers each. Where Qt's driver runs on the
// system's SQLite, they are read through SQLite's own interface on the
// connection's handle: a row then costs no QVariant, which makes the export
// several times faster. Elsewhere (Windows: the driver's own copy) through
// Qt SQL.
class LogRows
{
public:
    explicit LogRows(const QSqlDatabase &database)
        : m_query(database)
    {
#ifndef _WIN32
        m_native = SqliteHandleOf(database);
#endif
    }
    ~LogRows()
    {
#ifndef _WIN32
        sqlite3_finalize(m_statement);
#endif
    }
    LogRows(const LogRows &) = delete;
    LogRows &operator=(const LogRows &) = delete;

    bool Start()
    {
#ifndef _WIN32
        if (m_native != nullptr) {
            if (sqlite3_prepare_v2(m_native, LogInOrder, -1, &m_statement, nullptr) == SQLITE_OK)
                return true;
            m_error = QString::fromUtf8(sqlite3_errmsg(m_native));
            return false;
        }
#endif
        m_query.setForwardOnly(true);
        if (m_query.exec(QString::fromLatin1(LogInOrder)))
            return true;
        m_error = m_query.lastError().text();
        return false;
    }

    // The next row, or false at the end or on an error (then Error() says).
    bool Next(std::array<qint64, 4> &row)
    {
#ifndef _WIN32
        if (m_statement != nullptr) {
            const int step = sqlite3_step(m_statement);
            if (step == SQLITE_ROW) {
                for (int column = 0; column < 4; ++column)
                    row[static_cast<std::size_t>(column)] =
                        sqlite3_column_int64(m_statement, column);
                return true;
            }
            if (step != SQLITE_DONE)
                m_error = QString::fromUtf8(sqlite3_errmsg(m_native));
            return false;
        }
#endif
        if (m_query.next()) {
            for (int column = 0; column < 4; ++column)
                row[static_cast<std::size_t>(column)] = m_query.value(column).toLongLong();
            return true;
        }
        if (m_query.lastError().isValid())
            m_error = m_query.lastError().text();
        return false;
    }

    const QString &Error() const
    {
        return m_error;
    }

private:
    QSqlQuery m_query;
#ifndef _WIN32
    sqlite3 *m_native = nullptr;
    sqlite3_stmt *m_statement = nullptr;
#endif
    QString m_error;
};

// The reviews in the log, for progress; none when they cannot be counted.
qint64 CountReviews(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    return query.exec(u"SELECT count(*) FROM review"_s) && query.next()
               ? query.value(0).toLongLong()
               : 0;
}

// Appends one line of the file: "card_id,review_time,review_rating,review_state,0".
void AppendLine(QByteArray &text, const std::array<qint64, 4> &row)
{
    std::array<char, 96> line{};
    char *at = line.data();
    char *const end = line.data() + line.size();
    for (const qint64 value : row) {
        at = std::to_chars(at, end, value).ptr;
        *at++ = ',';
    }
    *at++ = '0';
    *at++ = '\n';
    text.append(line.data(), at - line.data());
}

} // namespace

ReviewLogExport ExportReviewLog(const QString &connectionName, const QString &path,
                                const ReviewLogExportControl &control)
{
    ReviewLogExport result;
    const QSqlDatabase database = StoreConnection(connectionName);
    if (!database.isValid() || !database.isOpen()) {
        result.error = u"the database of the study record is not open"_s;
        return result;
    }
    const qint64 total = control.progress ? CountReviews(database) : 0;
    LogRows rows(database);
    if (!rows.Start()) {
        result.error = rows.Error();
        return result;
    }

    if (NamesAnotherKind(path)) {
        result.notARegularFile = true;
        return result;
    }
    QSaveFile file(path);
    // Unbuffered: every write reaches the file at once and says whether it
    // did. A buffered tail would be written only as the file is committed,
    // whose failure QSaveFile does not see: it would put a short file in the
    // old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray text = "card_id,review_time,review_rating,review_state,review_duration\n"_ba;
    text.reserve(FlushAt + 128);
    // The old file stays as it was, and the new one's temporary goes with
    // file.
    const auto fail = [&file, &result](const QString &error) {
        result.error = error;
        file.cancelWriting();
        return result;
    };
    const auto cancelled = [&control] {
        return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed);
    };
    std::array<qint64, 4> row{};
    while (rows.Next(row)) {
        AppendLine(text, row);
        ++result.reviews;
        if (text.size() >= FlushAt) {
            if (!WriteWhole(file, text))
                return fail(file.errorString());
            text.clear();
        }
        if (result.reviews % ProgressEvery == 0) {
            if (cancelled()) {
                file.cancelWriting();
                result.cancelled = true;
                return result;
            }
            if (control.progress)
                control.progress(result.reviews, std::max(total, result.reviews));
        }
    }
    if (!rows.Error().isEmpty())
        return fail(rows.Error());
    if (!WriteWhole(file, text))
        return fail(file.errorString());
    if (cancelled()) {
        file.cancelWriting();
        result.cancelled = true;
        return result;
    }
    if (!file.commit())
        result.error = file.errorString();
    else if (control.progress)
        control.progress(result.reviews, result.reviews);
    return result;
}
