// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/OpenJTalkEngine.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

using namespace Qt::StringLiterals;

namespace speech {

namespace {

// How often a running synthesis looks whether it was cancelled.
constexpr int CancelCheckMs = 10;

} // namespace

// Only the program is looked up, on PATH, and its entry is empty when it is not found. The
// dictionary and voice are fixed paths returned unchecked; Load tests all three.
OpenJTalkFiles InstalledOpenJTalk()
{
    return {QStandardPaths::findExecutable(u"open_jtalk"_s),
            u"/var/lib/mecab/dic/open-jtalk/naist-jdic"_s,
            u"/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice"_s};
}

OpenJTalkEngine::OpenJTalkEngine(OpenJTalkFiles files)
    : m_files(std::move(files))
{}

// Each file is tested on its own, so one call lists all the missing packages together. The engine
// is made only when that list stays empty.
LoadedEngine OpenJTalkEngine::Load(const OpenJTalkFiles &files)
{
    LoadedEngine loaded;
    if (files.Program.isEmpty() || !QFileInfo(files.Program).isExecutable())
        loaded.MissingPackages << u"open-jtalk"_s;
    if (!QFileInfo(files.Dictionary + u"/sys.dic"_s).isFile())
        loaded.MissingPackages << u"open-jtalk-mecab-naist-jdic"_s;
    if (!QFileInfo(files.Voice).isFile())
        loaded.MissingPackages << u"hts-voice-nitech-jp-atr503-m001"_s;
    if (loaded.MissingPackages.isEmpty())
        loaded.Engine = std::make_shared<OpenJTalkEngine>(files);
    return loaded;
}

std::optional<Pcm> OpenJTalkEngine::Synthesise(const QString &text,
                                               const std::atomic<bool> &cancelled,
                                               QString &error) const
{
    // One line: the engine reads its input a line at a time.
    QString line = text;
    // A line break inside the text would end the engine's input line early; the one newline that
    // counts is added when the text is written.
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    QProcess process;
    process.setProgram(m_files.Program);
    // The WAV goes to standard output, so the channels are kept separate: a message mixed into it
    // would spoil the sound data.
    process.setArguments(
        {u"-x"_s, m_files.Dictionary, u"-m"_s, m_files.Voice, u"-ow"_s, u"/dev/stdout"_s});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted()) {
        error = process.errorString();
        return std::nullopt;
    }
    process.write(line.toUtf8() + '\n');
    // The end of input lets the program finish once it has read the line.
    process.closeWriteChannel();
    QByteArray wav;
    // A false result may only mean that the 10 ms passed. Each round empties the output pipe, so a
    // long sound cannot block the program, and then looks at cancelled.
    while (!process.waitForFinished(CancelCheckMs)) {
        wav += process.readAllStandardOutput();
        if (cancelled.load()) {
            process.kill();
            // Waits until the killed process is gone. error stays untouched, since cancelling is
            // no failure.
            process.waitForFinished();
            return std::nullopt;
        }
        // waitForFinished is also false for a process that has already ended; without this test
        // the loop would not stop.
        if (process.state() == QProcess::NotRunning)
            break;
    }
    // Fetches what arrived between the last read and the exit.
    wav += process.readAllStandardOutput();
    if (cancelled.load())
        return std::nullopt;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return std::nullopt;
    }
    std::optional<Pcm> pcm = ReadWave(wav);
    if (!pcm)
        error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return pcm;
}

} // namespace speech
