#include "dialogs/CVersionDlg.h"

#include "templates/VersionDialogTemplate.h"

CVersionDlg::CVersionDlg(QWidget *parent)
    : TemplateDialog(res::VersionDialogTemplate(), QStringLiteral("CVersionDlg"), parent)
{
    ConnectButton(res::IdOk, &QDialog::accept);
}
