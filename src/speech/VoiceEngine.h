// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Wave.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

namespace speech {

// Turns Japanese text into sound. Synthesise is called off the window's
// thread, possibly for two texts at once.
class VoiceEngine
{
public:
    virtual ~VoiceEngine() = default;

    // The sound of text, or none when it cannot be made (error says why)
    // or cancelled became true on the way.
    virtual std::optional<Pcm> Synthesise(const QString &text, const std::atomic<bool> &cancelled,
                                          QString &error) const = 0;
};

struct LoadedEngine
{
    std::shared_ptr<const VoiceEngine> Engine; // none when something is missing
    QStringList MissingPackages;               // what to install then
};

} // namespace speech
