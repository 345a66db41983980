// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TemplateDialog.h"

#include "artwork/Artwork.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

TemplateDialog::TemplateDialog(const res::DialogTemplate &tmpl, const QString &className,
                               QWidget *parent)
    : QDialog(parent)
    , m_built(res::DialogBuilder::build(tmpl, this))
{
    setObjectName(className);
    ShowPictures();
    FocusFirstTabStop();
}

void TemplateDialog::FocusFirstTabStop()
{
    // A dialog from a template opens with the focus on its first tab stop.
    // Left to itself, Qt would put it on the default button whenever the
    // first control is another push button, and Enter would then press the
    // default instead of that first button.
    for (const res::BuiltControl &control : m_built.controls()) {
        if (control.data->flags.testFlag(res::ControlFlag::TabStop) &&
            control.widget->isEnabled()) {
            control.widget->setFocus();
            return;
        }
    }
}

QAbstractButton *TemplateDialog::Button(int id) const
{
    auto *button = m_built.control<QAbstractButton>(id);
    Q_ASSERT(button);
    return button;
}

QLineEdit *TemplateDialog::Edit(int id) const
{
    auto *edit = m_built.control<QLineEdit>(id);
    Q_ASSERT(edit);
    return edit;
}

void TemplateDialog::ShowPictures()
{
    // Icons fill their control; bitmaps are drawn unscaled from the top-left
    // corner and cut to it.
    for (const res::BuiltControl &control : m_built.controls()) {
        auto *picture = qobject_cast<QLabel *>(control.widget);
        if (control.data->kind == res::ControlKind::Icon) {
            const QIcon icon = res::ArtworkIcon(static_cast<res::IconId>(control.data->image));
            picture->setPixmap(icon.pixmap(picture->size()));
        } else if (control.data->kind == res::ControlKind::Bitmap) {
            picture->setPixmap(res::ArtworkBitmap(static_cast<res::BitmapId>(control.data->image),
                                                  devicePixelRatioF()));
        }
    }
}
