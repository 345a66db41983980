// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

// The dialog in which the learner chooses a deck: text files listed first,
// check files or every file on request. A name of a file that does not exist
// is accepted. checkFileFolder is offered beside the desktop's own places,
// so the day's check file is two clicks away.
OpenFileRequest DeckFileRequest(const QString &checkFileFolder);
