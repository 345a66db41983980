// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/FileConversion.h"
#include "dialogs/TemplateDialog.h"

#include <QPointer>

#include <optional>

class Platform;
class QLineEdit;
class QProgressDialog;

// The file conversion dialog: turns a scrambled archive (.akf) into a plain
// one (.lzh) and back with a password, writing the converted file beside the
// chosen one. While a large file converts, a progress window shows how far it
// has come and can stop it; the dialog stays responsive.
class CConvertDlg : public TemplateDialog
{
    Q_OBJECT

public:
    // The most characters a password may have.
    static constexpr int PasswordLimit = 40;

    explicit CConvertDlg(Platform &platform, QWidget *parent = nullptr);
    ~CConvertDlg() override;

    void OnBrowse();
    void OnOK();
    void OnConvertHelp();

    bool IsConverting() const { return m_conversion.IsRunning(); }

    // The key of a password: its characters in code page 932. Nothing when
    // a character has no code there (é, 们, 😀, 한): each would become the
    // same substitute bytes, and passwords that differ would be one key.
    static std::optional<QByteArray> KeyOf(const QString &password);

protected:
    // "終了", Esc and the close box; a conversion that runs is stopped first.
    void reject() override;

private:
    void SetConverting(bool converting);
    void OnProgress(qint64 done, qint64 total);
    void OnFinished(FileConversion::Outcome outcome);
    void Refuse(int message, QLineEdit *field);
    // Tells what failed and why, naming the file; the dialog stays open.
    void ReportFailure();

    Platform &m_platform;
    QString m_strInputPath;
    QString m_strOutputPath;
    QString m_strPassword;
    QLineEdit *m_editFileName;
    QLineEdit *m_editPassword;
    FileConversion m_conversion;
    QPointer<QProgressDialog> m_progress;
};
