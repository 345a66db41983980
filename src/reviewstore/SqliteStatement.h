// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <string_view>

// A prepared statement of SQLite's own interface, for the imports that read
// and write a million rows, where Qt SQL's binding and reading of every
// value would cost more than the work itself.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) !=
            SQLITE_OK)
            m_statement = nullptr;
    }
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool IsValid() const { return m_statement != nullptr; }
    SqliteStatement &Bind(qint64 value)
    {
        sqlite3_bind_int64(m_statement, ++m_bound, value);
        return *this;
    }
    SqliteStatement &Bind(double value)
    {
        sqlite3_bind_double(m_statement, ++m_bound, value);
        return *this;
    }
    SqliteStatement &Bind(const QByteArray &text)
    {
        sqlite3_bind_text(m_statement, ++m_bound, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // Runs it to its end; true when it went well.
    bool Run()
    {
        const int result = sqlite3_step(m_statement);
        Reset();
        return result == SQLITE_DONE;
    }
    // Runs it to its end and keeps its values, for a statement whose every
    // value is bound again before it runs again; true when it went well.
    bool RunToRebind()
    {
        const int result = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        m_bound = 0;
        return result == SQLITE_DONE;
    }
    // The next row, or false at the end (then it is reset).
    bool Next()
    {
        m_stepped = sqlite3_step(m_statement);
        if (m_stepped == SQLITE_ROW)
            return true;
        Reset();
        return false;
    }
    // After Next() answered false: whether the rows came to their end,
    // rather than to an error.
    bool Done() const { return m_stepped == SQLITE_DONE; }
    qint64 Integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string_view Text(int column) const
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return text == nullptr
                   ? std::string_view()
                   : std::string_view(
                         text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
    }
    void Reset()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_bound = 0;
    }

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_bound = 0;
    int m_stepped = SQLITE_OK;
};

// The SQLite handle of a Qt SQL connection of the SQLite driver; null for
// another driver.
inline sqlite3 *SqliteHandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isValid() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
