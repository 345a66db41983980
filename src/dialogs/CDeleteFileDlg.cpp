// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CDeleteFileDlg.h"

#include "platform/Platform.h"
#include "settings/Settings.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/DeleteFileDialogTemplate.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace Id = res::DeleteFileControl;

// OnOK never calls accept(), so a deletion leaves the dialog open for the next file; only the
// reject() connection here ends it from a button.
CDeleteFileDlg::CDeleteFileDlg(const QString &shownDeck, Platform &platform, QWidget *parent)
    : TemplateDialog(res::DeleteFileDialogTemplate(), u"CDeleteFileDlg"_s, parent)
    , m_shownDeck(shownDeck)
    , m_platform(platform)
{
    ConnectButton(Id::Browse, &CDeleteFileDlg::OnBrowse);
    ConnectButton(Id::Delete, &CDeleteFileDlg::OnOK);
    ConnectButton(Id::Close, &QDialog::reject);
}

void CDeleteFileDlg::OnBrowse()
{
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::DeleteFileTitle);
    request.filters = {
        {res::LoadString(res::StringId::ProgramFilesFilter), {u"*.txt"_s, u"*.hps"_s, u"*.akf"_s}},
        {res::LoadString(res::StringId::AllFilesFilter), {u"*.*"_s}}};
    // A cancelled choice gives no path, and value_or turns that into an empty text. Cancelling
    // therefore also clears a name typed earlier, and OnOK then returns at once.
    Edit(Id::Path)->setText(m_platform.OpenFile(this, request).value_or(QString()));
}

void CDeleteFileDlg::OnOK()
{
    QLineEdit *path = Edit(Id::Path);
    const QString file = path->text();
    if (file.isEmpty())
        return;
    // This comes before the question, so the user is not asked to confirm a deletion that would be
    // refused anyway.
    if (IsShownDeckPath(file, m_shownDeck)) {
        m_platform.MessageBox(this, res::LoadString(res::StringId::IsShownDeck),
                              MessageStyle::Ok());
        path->clear();
        path->setFocus();
        return;
    }
    if (m_platform.MessageBox(this, res::LoadString(res::StringId::AskDeleteForever),
                              MessageStyle::YesNo()) == MessageAnswer::No)
        return;

    // The result carries both the outcome and the reason, and the reason goes into the message
    // when the file is still there.
    const RemoveResult removed = m_platform.RemoveFile(file);
    if (!removed.removed) {
        // Said plainly, with the name still in the field to try again.
        m_platform.MessageBox(
            this, res::LoadString(res::StringId::DeleteFailed).arg(file, removed.reason),
            MessageStyle::Ok());
        return;
    }
    // Reached only after a successful removal, so an emptied field means the file is gone and a
    // second press does nothing.
    path->clear();
}
