// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/DialogBuilder.h"

#include <QAbstractButton>
#include <QDialog>

class QLineEdit;

// A secondary dialog built from its template: its controls are found by id
// (their object names are the ids), its pictures show their artwork, and the
// dialog's object name is the name of its class.
class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    // The control with the given id, nullptr when the template has none.
    QWidget *Control(int id) const { return m_built.widget(id); }

protected:
    TemplateDialog(const res::DialogTemplate &tmpl, const QString &className, QWidget *parent);

    QAbstractButton *Button(int id) const;
    QLineEdit *Edit(int id) const;

    // Runs handler whenever button id is clicked.
    template<class Dialog>
    void ConnectButton(int id, void (Dialog::*handler)())
    {
        connect(Button(id), &QAbstractButton::clicked, static_cast<Dialog *>(this), handler);
    }

private:
    void ShowPictures();
    void FocusFirstTabStop();

    res::BuiltDialog m_built;
};
