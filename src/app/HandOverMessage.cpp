// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandOverMessage.h"

#include "settings/FileNameBytes.h"

#include <QDir>
#include <QtEndian>

namespace {

// Needs at least HeaderBytes bytes in header, which Append checks first. The bytes 00 00 01 00
// give 256.
qsizetype PathLength(const QByteArray &header)
{
    return static_cast<qsizetype>(qFromBigEndian<quint32>(header.constData()));
}

} // namespace

QByteArray HandOverMessage::Encode(const QString &deckPath)
{
    // The limit applies to the encoded bytes, not to characters. "/a" becomes 00 00 00 02 2F 61.
    const QByteArray path = EncodeFileName(deckPath);
    if (path.size() > MaxPathBytes)
        return QByteArray();
    QByteArray message(HeaderBytes, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(path.size()), message.data());
    return message + path;
}

HandOverMessage::State HandOverMessage::Append(const QByteArray &bytes)
{
    if (m_state != State::Incomplete) {
        // Nothing may follow a message.
        if (!bytes.isEmpty())
            m_state = State::Malformed;
        return m_state;
    }
    m_received.append(bytes);
    if (m_received.size() < HeaderBytes)
        return m_state;
    // Judged as soon as the header is in, so an overlong length is refused without waiting for its
    // path. With length 2, six bytes complete the message and a seventh spoils it.
    const qsizetype length = PathLength(m_received);
    if (length > MaxPathBytes || m_received.size() > HeaderBytes + length)
        return m_state = State::Malformed;
    if (m_received.size() < HeaderBytes + length)
        return m_state;
    return m_state = Finish();
}

HandOverMessage::State HandOverMessage::Finish()
{
    // The path is a copy of its own, so the buffer can be emptied before the checks, whatever
    // their outcome.
    const QByteArray path = m_received.sliced(HeaderBytes);
    m_received.clear();
    if (path.contains('\0'))
        return State::Malformed;
    const QString decoded = DecodeFileName(path);
    if (!decoded.isEmpty() && !QDir::isAbsolutePath(decoded))
        return State::Malformed;
    // Set only once the checks have passed; a path refused above never shows in deckPath().
    m_deckPath = decoded;
    return State::Complete;
}
