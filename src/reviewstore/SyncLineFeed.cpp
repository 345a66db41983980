// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncLineFeed.h"

#include "reviewstore/WriteTurn.h"

#include <QFile>

namespace {

// The log is read in pieces of this size.
constexpr qint64 ReadPiece = 1 << 20;
// No line of a log is longer; a longer one is damaged.
constexpr qsizetype MaxLineBytes = 64 * 1024;
// Pieces read ahead of the import, at most.
constexpr std::size_t PiecesAhead = 4;

} // namespace

// The thread begins running Read() inside this constructor, so m_reader is declared last in the
// class: members are built in declaration order, and the mutex, queue and flags have to exist
// before the thread touches them.
SyncLineFeed::SyncLineFeed(QString path, QString machine, std::int64_t from)
    : m_path(std::move(path))
    , m_machine(std::move(machine))
    , m_from(from)
    , m_reader([this] { Read(); })
{}

SyncLineFeed::~SyncLineFeed()
{
    {
        // The flag is set under the lock so that a reader about to wait in Hand cannot miss it.
        // Only Hand looks at it, so the join lasts until the piece in hand is read and parsed.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_reader.join();
}

std::optional<SyncLineFeed::Piece> SyncLineFeed::Next()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_ready.empty() || m_ended; });
    // Tests the queue and not m_ended, so pieces still waiting when reading ends are given out
    // before the caller gets nothing.
    if (m_ready.empty())
        return std::nullopt;
    Piece piece = std::move(m_ready.front());
    m_ready.pop_front();
    lock.unlock();
    // Wakes a reader that waits in Hand for room in the queue.
    m_changed.notify_all();
    return piece;
}

// Blocks while four pieces wait, which bounds the memory a slow import can tie up. False means the
// feed is being destroyed, and the piece is dropped even if there is room.
bool SyncLineFeed::Hand(Piece piece)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ready.size() < PiecesAhead || m_stop; });
    if (m_stop)
        return false;
    m_ready.push_back(std::move(piece));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void SyncLineFeed::Read()
{
    writeturn::HelperThreadGivesWay();
    QFile file(m_path);
    // Only a read from the file's start meets the header; the exchange below clears this after one
    // line.
    bool header = m_from == 0;
    QString error;
    bool tooLong = false;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_from)) {
        error = file.errorString();
    } else {
        QByteArray rest; // the start of a line the last piece did not end
        std::int64_t restStart = m_from;
        while (true) {
            Piece piece;
            piece.Text = rest + file.read(ReadPiece);
            piece.TextStart = restStart;
            // Nothing was added, by end of file or a failed read. A last line without its line end
            // is not handed over, as it may still be growing.
            if (piece.Text.size() == rest.size())
                break;
            qsizetype start = 0;
            for (qsizetype end = piece.Text.indexOf('\n'); end >= 0;
                 end = piece.Text.indexOf('\n', start)) {
                Line line;
                line.Start = start;
                line.End = end;
                line.Header = std::exchange(header, false);
                if (!line.Header)
                    line.Parsed = synclog::ParseLine(
                        m_machine, QByteArrayView(piece.Text).sliced(start, end - start));
                piece.Lines.push_back(std::move(line));
                start = end + 1;
            }
            rest = piece.Text.sliced(start);
            // If the last line end of a first 1048576-byte piece is at 1048499, start is 1048500:
            // 76 bytes carry over and the next TextStart is 1048500.
            restStart += start;
            if (!piece.Lines.empty() && !Hand(std::move(piece)))
                break;
            if (rest.size() > MaxLineBytes) {
                // No line end in sight.
                tooLong = true;
                break;
            }
        }
        // A failed read ends the loop just as the end of the file does; only this tells them
        // apart.
        if (file.error() != QFileDevice::NoError)
            error = file.errorString();
    }
    {
        // The results are set together with m_ended, so a caller to whom Next has returned nothing
        // sees their final values.
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_tooLong = tooLong;
        m_readError = error;
    }
    m_changed.notify_all();
}
