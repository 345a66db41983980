// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Platform;
class QWidget;

// The statistics window (CStatisticsDlg) lives in a module of its own,
// ankifuda-statistics, loaded the first time the window is asked for: a
// start of the program then loads neither Qt Charts nor the graphics
// libraries behind it. The module is looked for only where the program's
// own files are, never on a search path.
namespace statisticswindow {

// The module's entry: it opens the window and answers what RunModal did,
// or WrongVersion when its version is not the caller's.
inline constexpr const char *EntryName = "ankifuda_statistics_window";
using Entry = int (*)(const char *version, Platform *platform, const QString *connectionName,
                      QWidget *owner, const QString *language);
inline constexpr int WrongVersion = -1000;

// Where the module is looked for, in order: beside the program file (a
// build tree, a folder unpacked anywhere), then in the installation's
// library folder beside the program's folder.
QStringList ModuleCandidates(const QString &programFilePath);

// Opens the window over owner, modally, on the review store of the
// connection named connectionName; an empty name or a connection that is
// not open shows that there is no store. A module that cannot be loaded is
// reported in a message that names the file and the reason.
void Open(Platform &platform, const QString &connectionName, QWidget *owner);

} // namespace statisticswindow
