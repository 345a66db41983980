// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QList>

// The file types offered wherever the learner picks a deck or a file to
// edit: text files first, then check files, then every file.
QList<FileFilter> DeckFileFilter();
