// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder check files and stripped files are written to: the program
// file's own folder when it can be written (a copy of the program in a
// folder of the user's), otherwise, as in an installation for every user,
// the user's data folder of this program (QStandardPaths::AppDataLocation,
// ~/.local/share/Sazanka/ZA zuv Ozorede on Linux), created when missing.
QString CheckFileFolder(const QString &programFilePath);
