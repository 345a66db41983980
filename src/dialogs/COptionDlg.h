#pragma once

#include "dialogs/TemplateDialog.h"

class Platform;
class SettingsStore;
struct Settings;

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
};
