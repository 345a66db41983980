// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What a later start tells the running copy over the single-instance socket:
// a 4-byte length (big-endian) and that many bytes of a deck path: UTF-8, and
// on Linux any bytes of a file name that are no UTF-8 (FileNameBytes.h).
// A length of 0 carries no deck: the running copy only comes to the front.
// The running copy answers a whole message with the byte Answer, so that the
// later start knows the message reached a copy that is not stuck.
//
//     socket.write(HandOverMessage::Encode(path));
//
//     HandOverMessage message;
//     message.Append(socket.readAll());
//     if (message.state() == HandOverMessage::State::Complete) ... message.deckPath()
//
// The reader believes nothing it is sent: a length over MaxPathBytes, a
// path that is not absolute or holds a zero byte, and bytes after the path
// all make the message Malformed, and it stays so.
class HandOverMessage
{
public:
    static constexpr qsizetype HeaderBytes = 4;
    static constexpr qsizetype MaxPathBytes = 64 * 1024;
    static constexpr char Answer = '\x06';

    enum class State
    {
        Incomplete, // more bytes are needed
        Complete,   // deckPath() holds what was sent (empty: come to the front)
        Malformed,  // drop the connection
    };

    // The message for path (empty: no deck); an empty array when the path
    // does not fit.
    static QByteArray Encode(const QString &deckPath);

    // Takes the next bytes received. Returns the new state.
    State Append(const QByteArray &bytes);

    State state() const { return m_state; }
    const QString &deckPath() const { return m_deckPath; }

private:
    State Finish();

    QByteArray m_received;
    State m_state = State::Incomplete;
    QString m_deckPath;
};
