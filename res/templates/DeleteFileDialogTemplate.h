// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

namespace res {

// Template 162: the delete dialog.
inline constexpr int DeleteFileDialogTemplateId = 162;

namespace DeleteFileControl {
inline constexpr int Browse = 1041;    // "選択"
inline constexpr int Delete = IdOk;    // "削除", the default button
inline constexpr int Close = IdCancel; // "終了"
inline constexpr int Path = 1040;      // the path of the file to delete
} // namespace DeleteFileControl

const DialogTemplate &DeleteFileDialogTemplate();

} // namespace res
