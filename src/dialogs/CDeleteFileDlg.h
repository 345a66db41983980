// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/TemplateDialog.h"

class Platform;

// The delete dialog: deletes any file but the deck being shown, one file per
// confirmed "削除", asking first. Only "終了", Esc and the close box end it.
class CDeleteFileDlg : public TemplateDialog
{
    Q_OBJECT

public:
    // shownDeck: the path of the deck being shown, as the settings hold it.
    CDeleteFileDlg(const QString &shownDeck, Platform &platform, QWidget *parent = nullptr);

    void OnBrowse();
    void OnOK();

private:
    QString m_shownDeck;
    Platform &m_platform;
};
