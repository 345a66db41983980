// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/RegularFile.h"

#include <QString>

#include <optional>

// Which file the path names now, links followed: its device, its number on
// the device, its size and when it was last written. Nothing when the path
// names no regular file (nothing at all, a folder, a device). On Windows
// the file has no number: a file put in the place of another is told apart
// by its size and time only.
std::optional<deck::FileIdentity> StoreFileIdentity(const QString &path);
