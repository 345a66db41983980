// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QRect>
#include <QString>
#include <QStringList>

namespace res {

// Ids every dialog shares. Controls that nothing refers to (labels, group
// boxes, pictures) carry NoId.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int NoId = -1;

enum class ControlKind
{
    PushButton,
    DefaultPushButton, // Enter clicks it unless another push button has the focus
    CheckBox,          // automatic check box with its text
    PushLikeCheckBox,  // automatic check box drawn as a button that stays down
    RadioButton,       // automatic radio button; groups start at ControlFlag::Group
    StaticLeft,        // static text or label, left-aligned
    StaticRight,       // static text or label, right-aligned
    BlackFrame,        // a 1-pixel black outline, nothing inside
    GroupBox,          // a titled outline around other controls, not their parent
    Edit,              // single-line edit box
    DropDownCombo,     // drop-down list with an edit field
    ProgressBar,
    Icon,   // picture of icon resource `image`
    Bitmap, // picture of bitmap resource `image`
};

enum class ControlFlag : unsigned
{
    None = 0,
    TabStop = 1U << 0,     // Tab visits the control
    Group = 1U << 1,       // starts a group (radio buttons after it belong together)
    IconOnly = 1U << 2,    // button shows an icon; the caption only gives the mnemonic
    WordWrap = 1U << 3,    // static text breaks its lines at the control's width
    Border = 1U << 4,      // edit box or progress bar with a border
    Password = 1U << 5,    // edit box masks what is typed
    AutoHScroll = 1U << 6, // edit box scrolls its text horizontally
    VScroll = 1U << 7,     // drop-down list has a vertical scroll bar
};
Q_DECLARE_FLAGS(ControlFlags, ControlFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlFlags)

// One control of a dialog template. `rect` is in dialog units (position and
// size), `caption` keeps its "&" mnemonic marker, `image` is the icon or
// bitmap resource number of a picture (0 for every other kind), `items` the
// entries a drop-down list starts with, in their order (the template's
// initialisation data).
struct DialogControl
{
    int id = NoId;
    ControlKind kind = ControlKind::StaticLeft;
    QString caption;
    QRect rect;
    ControlFlags flags{};
    int image = 0;
    QStringList items{};
};

} // namespace res
