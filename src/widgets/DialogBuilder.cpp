// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogBuilder.h"

#include "strings/LoadString.h"
#include "templates/Mnemonic.h"
#include "widgets/TemplateFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace res {

// Turns a dialog template into child widgets of a given dialog and answers a lookup over them.
// build translates the captions, lets makeWidget choose a widget by control kind, places it with
// units measured from the template's font, and then sets the stacking and Tab order from the
// finished list. The lookup holds plain pointers to widgets owned by the dialog, so it must not be
// used after the dialog is gone.
BuiltDialog::BuiltDialog(DialogUnits units, std::vector<BuiltControl> controls)
    : m_units(units)
    , m_controls(std::move(controls))
{
    for (const BuiltControl &control : m_controls) {
        if (control.data->id != NoId) {
            // emplace keeps the entry that is already there, so for a repeated id the map gives
            // the first control in template order, the same one data() finds.
            m_byId.emplace(control.data->id, control.widget);
        }
    }
}

QWidget *BuiltDialog::widget(int id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

const DialogControl *BuiltDialog::data(int id) const
{
    for (const BuiltControl &control : m_controls) {
        // Controls without an id all carry NoId, so asking for it must answer nullptr and not the
        // first of them.
        if (control.data->id == id && id != NoId) {
            return control.data;
        }
    }
    return nullptr;
}

namespace {

bool has(const DialogControl &control, ControlFlag flag)
{
    return control.flags.testFlag(flag);
}

// A button whose caption is not drawn: the caption is kept for the window to
// read, its mnemonic becomes an Alt shortcut.
void makeIconOnly(QAbstractButton *button, const DialogControl &control)
{
    button->setProperty("caption", control.caption);
    const QChar mnemonic = MnemonicOf(control.caption);
    // A caption without a mnemonic yields a null character, and the button then gets no shortcut;
    // the mnemonic N becomes Alt+N.
    if (!mnemonic.isNull()) {
        button->setShortcut(QKeySequence(u"Alt+" + QString(mnemonic)));
    }
}

void setCaption(QAbstractButton *button, const DialogControl &control)
{
    // Qt derives the Alt shortcut from the "&" in a button's text, so only the icon-only branch
    // has to set one by hand.
    if (has(control, ControlFlag::IconOnly)) {
        makeIconOnly(button, control);
    } else {
        button->setText(control.caption);
    }
}

QWidget *makePushButton(const DialogControl &control, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    setCaption(button, control);
    if (control.kind == ControlKind::PushLikeCheckBox) {
        // A check box, though drawn as a button: Enter on it presses the
        // dialog's default button, not the check box.
        button->setCheckable(true);
        button->setAutoDefault(false);
    } else if (control.kind == ControlKind::DefaultPushButton) {
        button->setDefault(true);
    }
    return button;
}

QWidget *makeLabel(const DialogControl &control, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // With Qt's automatic detection a caption containing tags could be taken for rich text; this
    // shows it letter by letter.
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment side =
        control.kind == ControlKind::StaticRight ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(side | Qt::AlignTop);
    label->setWordWrap(has(control, ControlFlag::WordWrap));
    label->setText(control.caption);
    return label;
}

QWidget *makePicture(const DialogControl &control, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setProperty("image", control.image);
    return picture;
}

QWidget *makeBlackFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    // A Plain frame is drawn in the palette's WindowText colour, so this role makes the box black
    // whatever the theme.
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    return frame;
}

QWidget *makeEdit(const DialogControl &control, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(has(control, ControlFlag::Border));
    if (has(control, ControlFlag::Password)) {
        edit->setEchoMode(QLineEdit::Password);
    }
    return edit;
}

QWidget *makeProgressBar(const DialogControl &control, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    if (!has(control, ControlFlag::Border)) {
        bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; }"));
    }
    return bar;
}

QWidget *makeGroupBox(const DialogControl &control, QWidget *parent)
{
    auto *box = new QGroupBox(control.caption, parent);
    // Only an outline: clicks inside reach the controls it frames.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QWidget *makeWidget(const DialogControl &control, QWidget *parent)
{
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::PushLikeCheckBox:
        return makePushButton(control, parent);
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(parent);
        setCaption(box, control);
        return box;
    }
    case ControlKind::RadioButton: {
        auto *radio = new QRadioButton(parent);
        setCaption(radio, control);
        return radio;
    }
    case ControlKind::StaticLeft:
    case ControlKind::StaticRight:
        return makeLabel(control, parent);
    case ControlKind::BlackFrame:
        return makeBlackFrame(parent);
    case ControlKind::GroupBox:
        return makeGroupBox(control, parent);
    case ControlKind::Edit:
        return makeEdit(control, parent);
    case ControlKind::DropDownCombo: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        // Text typed into the field never becomes an entry of the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(control.items);
        // Filling an empty combo box makes its first entry current, so the selection can only be
        // cleared after addItems.
        combo->setCurrentIndex(-1);
        return combo;
    }
    case ControlKind::ProgressBar:
        return makeProgressBar(control, parent);
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return makePicture(control, parent);
    }
    // A kind without a case ends up here, where going on is undefined behaviour, so a new
    // ControlKind needs its own case above.
    Q_UNREACHABLE();
}

Qt::FocusPolicy focusPolicy(const DialogControl &control)
{
    switch (control.kind) {
    case ControlKind::StaticLeft:
    case ControlKind::StaticRight:
    case ControlKind::BlackFrame:
    case ControlKind::GroupBox:
    case ControlKind::ProgressBar:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return Qt::NoFocus;
    default:
        // A control that is not a tab stop can still be focused with a click, while the Tab key
        // passes it by.
        return has(control, ControlFlag::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

// A drop-down list's template height is that of the opened list; closed, it
// is as tall as its font makes it.
QRect geometryOf(const DialogControl &control, const DialogUnits &units, const QWidget *widget)
{
    QRect geometry = units.controlGeometry(control.rect);
    if (control.kind == ControlKind::DropDownCombo) {
        // The hint depends on the font the widget inherits from the dialog, which is why build
        // sets that font before it makes any widget.
        geometry.setHeight(widget->sizeHint().height());
    }
    return geometry;
}

} // namespace

BuiltDialog DialogBuilder::build(const DialogTemplate &tmpl, QWidget *dialog)
{
    Q_ASSERT(dialog);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(Caption(tmpl.id, tmpl.caption));
    // Comes before the units and the widgets: the units are measured from this font, and a later
    // change would leave positions computed for another one.
    dialog->setFont(TemplateFont::font(tmpl.fontFace, tmpl.pointSize));
    const DialogUnits units = DialogUnits::forFont(dialog->font(), dialog);

    std::vector<BuiltControl> built;
    built.reserve(tmpl.controls.size());
    QButtonGroup *radioGroup = nullptr;
    for (const DialogControl &control : tmpl.controls) {
        // The control as shown: its caption in the program's language.
        DialogControl shown = control;
        shown.caption = Caption(tmpl.id, control.caption);
        for (QString &item : shown.items)
            item = Caption(tmpl.id, item);
        QWidget *widget = makeWidget(shown, dialog);
        if (control.id != NoId) {
            widget->setObjectName(QString::number(control.id));
        }
        widget->setFocusPolicy(focusPolicy(control));
        widget->setGeometry(geometryOf(control, units, widget));

        // The old group is dropped before the radio button is looked at, so a radio button with
        // the flag opens a new group itself. A flagged control of another kind ends the group too:
        // radio A with the flag, radio B, a flagged edit and radio C give the groups A, B and C
        // alone.
        if (has(control, ControlFlag::Group)) {
            radioGroup = nullptr;
        }
        if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            if (!radioGroup) {
                // Radio buttons with the same parent exclude one another by default, and here all
                // share the dialog; a group of their own confines that to its members.
                radioGroup = new QButtonGroup(dialog);
            }
            radioGroup->addButton(radio);
        }
        // Points at the template's record, not at `shown`, which ends with this pass of the loop.
        // data() therefore gives the caption as the template spells it, not the translated one.
        built.push_back({&control, widget});
    }

    // The first control of the template lies on top and comes first in Tab order.
    QWidget *previous = nullptr;
    // Each raise() lifts a widget above its siblings, so the last one raised wins. For A, B, C the
    // calls go C, B, A and leave A on top.
    for (auto it = built.rbegin(); it != built.rend(); ++it) {
        it->widget->raise();
    }
    for (const BuiltControl &control : built) {
        // Widgets without focus are left out of the chain: for an edit, a label and a button, the
        // single call links the edit straight to the button.
        if (control.widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous) {
            QWidget::setTabOrder(previous, control.widget);
        }
        previous = control.widget;
    }

    // Uses the same units as the controls, so the dialog and its contents keep their proportions
    // with any font.
    dialog->setFixedSize(units.size(tmpl.size));
    return BuiltDialog(units, std::move(built));
}

} // namespace res
