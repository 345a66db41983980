// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/TemplateDialog.h"

// The version dialog: the program's name and version, its author and how to
// reach the author. OK, Esc and the close box end it.
class CVersionDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CVersionDlg(QWidget *parent = nullptr);
};
