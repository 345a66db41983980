// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/TemplateDialog.h"
#include "settings/Settings.h"

class Platform;
class SettingsStore;

// The options dialog: every setting but the deck and its position. It opens
// with the values of settings; OK puts the new values into settings and
// stores them at once, Cancel changes nothing.
class COptionDlg : public TemplateDialog
{
    Q_OBJECT

public:
    // autoMode: automatic display runs, so the interval cannot be changed.
    COptionDlg(Settings &settings, SettingsStore &store, Platform &platform, bool autoMode,
               QWidget *parent = nullptr);

    void OnOK();
    void OnChangeEditor();
    void OnOptionHelp();
    void OnVersion();
    // The study options in a small dialog of their own; kept until OK.
    void OnStudyOptions();

private:
    void OnInitDialog(bool autoMode);
    void CheckRadioButton(int first, int last, int checked);
    // The id of the checked button of first..last minus first; current when
    // none is checked.
    int CheckedRadioButton(int first, int last, int current) const;
    void SetCheck(int id, int value);
    int Check(int id) const;
    void SelectEntry(int list, int index);
    // The index of the entry the list shows; current when it shows none
    // (nothing chosen, or a typed text that is no entry).
    int SelectedEntry(int list, int current) const;

    Settings &m_settings;
    SettingsStore &m_store;
    Platform &m_platform;
    Settings m_study; // the study options as the small dialog left them
};
