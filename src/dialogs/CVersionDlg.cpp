// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CVersionDlg.h"

#include "templates/VersionDialogTemplate.h"

CVersionDlg::CVersionDlg(QWidget *parent)
    : TemplateDialog(res::VersionDialogTemplate(), QStringLiteral("CVersionDlg"), parent)
{
    // There is nothing to check or store, so OK goes straight to QDialog's accept().
    ConnectButton(res::IdOk, &QDialog::accept);
}
