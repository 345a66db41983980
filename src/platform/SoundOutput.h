// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

// Where the program's sound goes: the audio device through Qt Multimedia,
// in a module of its own (ankifuda-sound) that the platform loads at the
// first sound, so that a start loads nothing of it.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Stops the sound playing and plays wav (a WAV file of 16-bit PCM);
    // finished runs once all of it was played. False when it cannot be.
    virtual bool Play(const QByteArray &wav, std::function<void()> finished) = 0;
    virtual void Stop() = 0;
};

// The module's one entry: a new output, or none when version is not the
// module's own.
inline constexpr const char *SoundOutputEntryName = "ankifuda_sound_output";
using SoundOutputEntry = SoundOutput *(*)(const char *version);
