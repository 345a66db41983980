// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

namespace res {

// Template 161: the file conversion dialog.
inline constexpr int ConvertDialogTemplateId = 161;

namespace ConvertControl {
inline constexpr int FileName = 1036;  // the file to convert
inline constexpr int Browse = 1039;    // "参照"
inline constexpr int Password = 1038;  // masks what is typed
inline constexpr int Run = IdOk;       // "実行", the default button
inline constexpr int Close = IdCancel; // "終了"
inline constexpr int Help = 1056;      // "ﾍﾙﾌﾟ"
} // namespace ConvertControl

const DialogTemplate &ConvertDialogTemplate();

} // namespace res
