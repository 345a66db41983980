// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"
#include "widgets/DialogUnits.h"

#include <QWidget>

#include <map>
#include <vector>

namespace res {

// One control as built: its template record and its widget.
struct BuiltControl
{
    const DialogControl *data = nullptr;
    QWidget *widget = nullptr;
};

// The controls of a built dialog, by id and in template order.
class BuiltDialog
{
public:
    BuiltDialog(DialogUnits units, std::vector<BuiltControl> controls);

    const DialogUnits &units() const { return m_units; }
    // Every control, labels without id included, in template order.
    const std::vector<BuiltControl> &controls() const { return m_controls; }
    // Controls that have an id.
    const std::map<int, QWidget *> &byId() const { return m_byId; }

    // The widget of control `id`, nullptr when the template has none.
    QWidget *widget(int id) const;
    template<class T>
    T *control(int id) const
    {
        return qobject_cast<T *>(widget(id));
    }
    // The template record of control `id`, nullptr when there is none.
    const DialogControl *data(int id) const;

    // Converts a dialog-unit rectangle of this dialog to pixels, edge by edge.
    QRect mapDialogRect(QRect units) const { return m_units.mapRect(units); }

private:
    DialogUnits m_units;
    std::vector<BuiltControl> m_controls;
    std::map<int, QWidget *> m_byId;
};

// Builds a template into a widget (normally a QDialog):
// - window caption (every caption in the program's language, see
//   res::Caption), template font, fixed client size, a title bar with a
//   system menu and a close box, no minimise or maximise box;
// - one child widget per control at its pixel geometry, objectName = id in
//   decimal ("1000", "1"; unnamed for NoId), stacked and Tab-ordered in
//   template order; tab stops take StrongFocus, other buttons and fields
//   ClickFocus, texts, frames, pictures and progress bars no focus;
// - push buttons are QPushButton (the default push button becomes the
//   dialog's default), push-like check boxes checkable QPushButton. An
//   icon-only button shows no text: its caption stays in the property
//   "caption" and its mnemonic is the shortcut Alt+letter. Buttons with text
//   show the caption, "&" marking the mnemonic;
// - static texts are QLabel with Qt::PlainText, top-aligned, left or right,
//   word-wrapped when flagged; black frames a QFrame with a black 1-px box;
//   progress bars a QProgressBar without text; pictures an empty QLabel
//   whose property "image" holds the resource number;
// - edits QLineEdit (password masking when flagged), drop-down lists an
//   editable QComboBox that starts with the template's entries, none
//   selected, and never adds typed text to them; group boxes a QGroupBox that lets clicks through;
//   radio buttons form one exclusive group from each ControlFlag::Group on.
//
// `tmpl` must outlive the result (the records point into it); the templates
// of res/ are static.
class DialogBuilder
{
public:
    static BuiltDialog build(const DialogTemplate &tmpl, QWidget *dialog);
};

} // namespace res
