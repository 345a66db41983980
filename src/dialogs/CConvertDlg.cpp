// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CConvertDlg.h"

#include "platform/Platform.h"
#include "settings/Settings.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ConvertDialogTemplate.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace Id = res::ConvertControl;

namespace {

constexpr int ConvertHelpContext = 10000;
constexpr int ProgressSteps = 1000;
// A conversion that ends sooner shows no progress window at all.
constexpr int ProgressDelayMs = 500;

} // namespace

CConvertDlg::CConvertDlg(Platform &platform, QWidget *parent)
    : TemplateDialog(res::ConvertDialogTemplate(), u"CConvertDlg"_s, parent)
    , m_platform(platform)
    , m_editFileName(Edit(Id::FileName))
    , m_editPassword(Edit(Id::Password))
    , m_conversion(this)
{
    m_editPassword->setMaxLength(PasswordLimit);
    ConnectButton(Id::Browse, &CConvertDlg::OnBrowse);
    ConnectButton(Id::Run, &CConvertDlg::OnOK);
    ConnectButton(Id::Close, &QDialog::reject);
    ConnectButton(Id::Help, &CConvertDlg::OnConvertHelp);
    connect(&m_conversion, &FileConversion::Progress, this, &CConvertDlg::OnProgress);
    connect(&m_conversion, &FileConversion::Finished, this, &CConvertDlg::OnFinished);
}

CConvertDlg::~CConvertDlg() = default;

std::optional<QByteArray> CConvertDlg::KeyOf(const QString &password)
{
    QStringEncoder encoder("windows-31j", QStringEncoder::Flag::Stateless);
    QByteArray key = encoder.encode(password);
    if (encoder.hasError())
        return std::nullopt;
    return key;
}

void CConvertDlg::OnBrowse()
{
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::ConvertFileTitle);
    request.filters = {{res::LoadString(res::StringId::ArchivesFilter), {u"*.akf"_s, u"*.lzh"_s}}};
    if (const std::optional<QString> chosen = m_platform.OpenFile(this, request)) {
        m_strInputPath = *chosen;
        m_editFileName->setText(m_strInputPath);
    }
}

void CConvertDlg::OnOK()
{
    m_strInputPath = m_editFileName->text();
    m_strPassword = m_editPassword->text();
    if (m_strInputPath.isEmpty()) {
        Refuse(res::StringId::FieldsMissing, m_editFileName);
        return;
    }
    if (m_strPassword.isEmpty()) {
        Refuse(res::StringId::FieldsMissing, m_editPassword);
        return;
    }
    const std::optional<QByteArray> key = KeyOf(m_strPassword);
    if (!key) {
        Refuse(res::StringId::PasswordNotShiftJis, m_editPassword);
        return;
    }
    // The output always follows the file named now, typed or chosen.
    const std::optional<QString> output = FileConversion::OutputPathOf(m_strInputPath);
    if (!output) {
        Refuse(res::StringId::PathNotConvertible, m_editFileName);
        return;
    }
    m_strOutputPath = *output;
    // A file that cannot be opened stops the run with a word of what and
    // why; the fields stay as they are to be corrected.
    if (m_conversion.Start(m_strInputPath, m_strOutputPath, *key))
        SetConverting(true);
    else
        ReportFailure();
}

void CConvertDlg::OnConvertHelp()
{
    m_platform.Help(nullptr, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Context,
                    ConvertHelpContext);
}

void CConvertDlg::reject()
{
    m_conversion.Cancel();
    QDialog::reject();
}

void CConvertDlg::Refuse(int message, QLineEdit *field)
{
    m_platform.MessageBox(this, res::LoadString(message), MessageStyle::Ok());
    field->setFocus();
}

void CConvertDlg::SetConverting(bool converting)
{
    // While a file converts, only "終了" (which stops it) is offered.
    for (const int id : {Id::FileName, Id::Browse, Id::Password, Id::Run, Id::Help})
        Control(id)->setEnabled(!converting);
    if (converting) {
        // Qt's own "Cancel", in the language of Qt's other texts.
        const QString cancel = QCoreApplication::translate("QProgressDialog", "Cancel");
        m_progress = new QProgressDialog(res::LoadString(res::StringId::Converting), cancel, 0,
                                         ProgressSteps, this);
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(ProgressDelayMs);
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
        connect(m_progress, &QProgressDialog::canceled, &m_conversion, &FileConversion::Cancel);
    } else if (m_progress) {
        // The reset stops its own timer, which would otherwise bring it up
        // after its delay, over the message that follows. It may be the one
        // that asked to stop: it goes once its signal is done.
        m_progress->reset();
        m_progress->hide();
        m_progress->deleteLater();
    }
}

void CConvertDlg::OnProgress(qint64 done, qint64 total)
{
    if (m_progress && total > 0)
        m_progress->setValue(static_cast<int>(done * ProgressSteps / total));
}

void CConvertDlg::OnFinished(FileConversion::Outcome outcome)
{
    SetConverting(false);
    switch (outcome) {
    case FileConversion::Outcome::Done:
        m_platform.MessageBox(this, res::LoadString(res::StringId::ConversionDone),
                              MessageStyle::Ok());
        accept();
        break;
    case FileConversion::Outcome::IoFailed:
        ReportFailure();
        break;
    case FileConversion::Outcome::Cancelled:
        break;
    }
}

void CConvertDlg::ReportFailure()
{
    const FileConversion::Failure &failure = m_conversion.LastFailure();
    m_platform.MessageBox(
        this, res::LoadString(res::StringId::ConversionFailed).arg(failure.file, failure.reason),
        MessageStyle::Ok());
}
