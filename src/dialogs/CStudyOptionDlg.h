// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/TemplateDialog.h"

class Platform;
struct Settings;

// The study options, a small dialog of its own opened from the options
// dialog: random order, the width of the mask, the size of the card's text
// and the readings above its kanji, reviews (items due first, the retention
// and the scheduler's weights) and the sync folder. It opens with the values of
// settings; OK puts the new values into settings (the options dialog stores
// them with its own), Cancel changes nothing. A list of weights that cannot
// be used is refused with a message that says why, and the dialog stays open.
class CStudyOptionDlg : public TemplateDialog
{
    Q_OBJECT

public:
    CStudyOptionDlg(Settings &settings, Platform &platform, QWidget *parent = nullptr);

    void OnOK();
    // The folder chooser of the sync folder, starting at the folder named.
    void OnChooseSyncFolder();

private:
    // The message for the weights as written, or nothing when they can be
    // used (an empty field stands for the scheduler's own).
    QString WeightsProblem(const QString &weights) const;

    Settings &m_settings;
    Platform &m_platform;
};
