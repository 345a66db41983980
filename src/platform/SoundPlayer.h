// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundOutput.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

class QAudioSink;
class QBuffer;

// Plays one sound at a time on the default audio output, through Qt
// Multimedia: the PCM of a WAV file handed to an audio sink.
class SoundPlayer : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Stops the sound playing and plays wav; finished runs once all of it
    // was played. False when there is no output or wav is no 16-bit PCM.
    bool Play(const QByteArray &wav, std::function<void()> finished) override;
    void Stop() override;

private:
    void OnStateChanged();

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    QByteArray m_pcm;
    std::function<void()> m_finished;
};
