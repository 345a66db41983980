// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundPlayer.h"

#include "platform/Wave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <utility>

// Decodes a WAV, feeds its samples to an audio sink through a buffer, and reports the end by
// callback. Play first clears the previous sound, then sets up samples, buffer and sink in that
// order. The sink's state changes lead to OnStateChanged, which stops the sink and runs the
// callback.
SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    Stop();
}

bool SoundPlayer::Play(const QByteArray &wav, std::function<void()> finished)
{
    Stop();
    const std::optional<Pcm> pcm = ReadWave(wav);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (!pcm || output.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(pcm->SampleRate);
    format.setChannelCount(pcm->Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format))
        return false;
    // The QBuffer reads m_pcm in place, so m_pcm must not change while a sink plays from it.
    m_pcm = pcm->Samples;
    m_buffer = std::make_unique<QBuffer>(&m_pcm);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(output, format);
    m_finished = std::move(finished);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &SoundPlayer::OnStateChanged);
    m_sink->start(m_buffer.get());
    return m_sink->error() == QAudio::NoError;
}

void SoundPlayer::Stop()
{
    // Dropped first, so a stopped sound never reports that it was played.
    m_finished = {};
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
    // The sink goes before the buffer it reads from.
    m_sink.reset();
    m_buffer.reset();
}

void SoundPlayer::OnStateChanged()
{
    // Idle: the buffer ran out, all was played.
    if (!m_sink || m_sink->state() != QAudio::IdleState)
        return;
    std::function<void()> finished = std::exchange(m_finished, {});
    // Not destroyed here, inside its own signal: stopped now, gone at the next sound.
    m_sink->disconnect(this);
    m_sink->stop();
    if (finished)
        finished();
}
