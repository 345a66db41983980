// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

namespace res {

// Template 100: the options dialog.
inline constexpr int OptionDialogTemplateId = 100;

namespace OptionControl {
inline constexpr int MaskBrackets = 1022; // radio: DispMode 0, first of its group
inline constexpr int ShowAsItIs = 1023;   // radio: DispMode 1
inline constexpr int Brackets = 1030;     // list of bracket pairs: Demilita
inline constexpr int MaskSymbol = 1031;   // list of mask symbols: Mask
inline constexpr int Editor = 1027;       // edit box: Editor
inline constexpr int ChangeEditor = 1028; // "変更"
inline constexpr int ExtensionTxt = 1024; // radio: Extension 0, first of its group
inline constexpr int ExtensionHps = 1025; // radio: Extension 1
inline constexpr int StartUp = 1020;      // check box: StartUp
inline constexpr int Help = 1016;         // "ﾍﾙﾌﾟ"
inline constexpr int Version = 1013;      // "ﾊﾞｰｼﾞｮﾝ"
inline constexpr int Interval = 1046;     // list of 1 to 10 seconds: Sapn - 1
inline constexpr int Strip = 1057;        // check box: Strip
inline constexpr int StudyOptions = 1065; // "学習...": opens the study options
} // namespace OptionControl

const DialogTemplate &OptionDialogTemplate();

} // namespace res
