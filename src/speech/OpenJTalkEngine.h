// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/VoiceEngine.h"

namespace speech {

// Where the engine, its dictionary and its voice are, as Debian installs them.
struct OpenJTalkFiles
{
    QString Program;    // the open_jtalk program
    QString Dictionary; // its dictionary folder
    QString Voice;      // the .htsvoice file
};

OpenJTalkFiles InstalledOpenJTalk();

// The voice of Open JTalk: a process of its own for each text, given the
// text on its input, its WAV read from its output. Nothing of it is loaded
// before the first text.
class OpenJTalkEngine final : public VoiceEngine
{
public:
    explicit OpenJTalkEngine(OpenJTalkFiles files);

    // The engine when every file is there; else the packages to install.
    static LoadedEngine Load(const OpenJTalkFiles &files = InstalledOpenJTalk());

    std::optional<Pcm> Synthesise(const QString &text, const std::atomic<bool> &cancelled,
                                  QString &error) const override;

private:
    OpenJTalkFiles m_files;
};

} // namespace speech
