// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Wave.h"

#include <QtEndian>

#include <algorithm>

namespace {

// Converts between WAV bytes and Pcm, and works out durations in whole frames. The helpers fix the
// byte order as little-endian, whatever the host uses. ReadWave walks the chunks of its input,
// while WriteWave emits a fixed 44-byte header and then the samples.
constexpr int BytesPerSample = 2;

quint32 U32(const QByteArray &bytes, qsizetype at)
{
    // No bounds check: the caller makes sure that four bytes exist at this offset.
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 U16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

void Put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void Put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

std::chrono::milliseconds Pcm::Duration() const
{
    const qint64 frameBytes = qint64{Channels} * BytesPerSample;
    if (SampleRate <= 0 || frameBytes <= 0)
        return std::chrono::milliseconds{0};
    // Whole frames are counted first, so a trailing partial frame is ignored: 88200 mono bytes at
    // 44100 Hz are 44100 frames, or 1000 ms.
    return std::chrono::milliseconds{Samples.size() / frameBytes * 1000 / SampleRate};
}

std::optional<Pcm> ReadWave(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Pcm> pcm;
    bool formatSeen = false;
    qsizetype at = 12;
    // Chunk by chunk: "fmt " first, then "data"; others are passed over.
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        // Held in 64 bits, so that even the largest 32-bit size stays positive.
        const qint64 size = U32(wav, at + 4);
        const qsizetype body = at + 8;
        const qint64 available = wav.size() - body;
        if (id == "fmt ") {
            // The declared size and the bytes left must both cover the 16 read below.
            if (size < 16 || available < 16)
                return std::nullopt;
            const quint16 tag = U16(wav, body);
            const quint16 channels = U16(wav, body + 2);
            const quint32 rate = U32(wav, body + 4);
            const quint16 bits = U16(wav, body + 14);
            if (tag != 1 || bits != 16 || channels == 0 || rate == 0 || rate > 384000)
                return std::nullopt;
            pcm = Pcm{static_cast<int>(rate), channels, {}};
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen)
                return std::nullopt;
            // A stream's writer may leave the size open: all that is there.
            pcm->Samples = wav.mid(body, static_cast<qsizetype>(std::min(size, available)));
            return pcm;
        }
        // Bodies are padded to an even length: 5 bytes starting at 20 put the next header at 26.
        at = body + static_cast<qsizetype>(size) + (size & 1);
    }
    return std::nullopt;
}

QByteArray WriteWave(const Pcm &pcm)
{
    QByteArray out;
    const auto dataSize = static_cast<quint32>(pcm.Samples.size());
    out.append("RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    Put32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<quint16>(pcm.Channels));
    Put32(out, static_cast<quint32>(pcm.SampleRate));
    Put32(out, static_cast<quint32>(pcm.SampleRate * pcm.Channels * BytesPerSample));
    Put16(out, static_cast<quint16>(pcm.Channels * BytesPerSample));
    Put16(out, 16);
    out.append("data");
    Put32(out, dataSize);
    out.append(pcm.Samples);
    return out;
}

void AppendSilence(Pcm &pcm, std::chrono::milliseconds duration)
{
    // Rounds down to whole frames, so later samples stay aligned: 10 ms at 22050 Hz gives 220
    // frames, 440 bytes in mono.
    const qint64 frames = qint64{pcm.SampleRate} * duration.count() / 1000;
    pcm.Samples.append(static_cast<qsizetype>(frames * pcm.Channels * BytesPerSample), '\0');
}
