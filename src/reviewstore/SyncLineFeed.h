// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/SyncLogLine.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Another machine's log read from where an import left off, its lines
// parsed on a thread of their own: the import takes them in pieces, in
// order, and writes them while the next are read and parsed.
class SyncLineFeed
{
public:
    struct Line
    {
        LoggedLine Parsed;
        bool Header = false; // the log's first line, not parsed
        qsizetype Start = 0; // in the piece's text
        qsizetype End = 0;   // its line end
    };
    // The whole lines of some part of the log.
    struct Piece
    {
        QByteArray Text;
        std::int64_t TextStart = 0; // where Text begins in the file
        std::vector<Line> Lines;
    };

    // header: `from` is where the log's first line begins.
    SyncLineFeed(QString path, QString machine, std::int64_t from);
    // Stops reading, should the import have stopped first.
    ~SyncLineFeed();
    SyncLineFeed(const SyncLineFeed &) = delete;
    SyncLineFeed &operator=(const SyncLineFeed &) = delete;

    // The next piece, or nothing after the last.
    std::optional<Piece> Next();
    // After the last piece: whether reading ended at a line longer than any
    // line of a log (a damaged one, or a file that is none), and what went
    // wrong reading the file, if anything.
    bool EndedTooLong() const { return m_tooLong; }
    const QString &ReadError() const { return m_readError; }

private:
    void Read();
    bool Hand(Piece piece);

    const QString m_path;
    const QString m_machine;
    const std::int64_t m_from;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Piece> m_ready;
    bool m_ended = false;
    bool m_stop = false;
    bool m_tooLong = false;
    QString m_readError;
    std::thread m_reader;
};
