// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// Sound as the platform plays it: 16-bit PCM samples, little-endian,
// channels interleaved.
struct Pcm
{
    int SampleRate = 0;
    int Channels = 1;
    QByteArray Samples;

    // How long it plays.
    std::chrono::milliseconds Duration() const;
    bool operator==(const Pcm &) const = default;
};

// The PCM of a WAV file, or none when it is no 16-bit PCM WAV.
std::optional<Pcm> ReadWave(const QByteArray &wav);
// The WAV file of pcm.
QByteArray WriteWave(const Pcm &pcm);
// Appends `duration` of silence to pcm.
void AppendSilence(Pcm &pcm, std::chrono::milliseconds duration);
