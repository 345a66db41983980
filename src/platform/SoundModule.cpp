// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the program loads it at its first sound.
#include "platform/SoundPlayer.h"

#include <QtGlobal>

#include <cstring>

extern "C" Q_DECL_EXPORT SoundOutput *ankifuda_sound_output(const char *version)
{
    if (version == nullptr || std::strcmp(version, ANKIFUDA_VERSION) != 0)
        return nullptr;
    return new SoundPlayer();
}
