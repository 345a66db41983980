// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Brings the running program's window to the front in its normal size, with
// the modal dialog it has open, if any, on top of it and holding the focus.
void ActivateWindow(QWidget *window);
