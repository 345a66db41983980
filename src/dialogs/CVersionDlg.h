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
