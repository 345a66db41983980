#pragma once

#include "dialogs/TemplateDialog.h"

struct Settings;

// The study options, a small dialog of its own opened from the options
// dialog: random order, the width of the mask, the size of the card's text
// and the readings above its kanji. It opens with the values of settings; OK puts the new values
// into settings (the options dialog stores them with its own), Cancel changes nothing.
class CStudyOptionDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CStudyOptionDlg(Settings &settings, QWidget *parent = nullptr);

    void OnOK();

private:
    Settings &m_settings;
};
