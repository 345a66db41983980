// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where a module of the program (a file named name) is looked for, in order:
// beside the program file (a build tree, a folder unpacked anywhere), then in
// the installation's module folder beside the program's folder. Never on a
// search path.
QStringList ModuleFiles(const QString &programFilePath, const QString &name);
