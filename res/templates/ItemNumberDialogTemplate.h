// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

namespace res {

// Template 194: the item-number dialog.
inline constexpr int ItemNumberDialogTemplateId = 194;

namespace ItemNumberControl {
inline constexpr int Number = 1059; // the number typed
inline constexpr int Range = 1060;  // the label that names the range
} // namespace ItemNumberControl

const DialogTemplate &ItemNumberDialogTemplate();

} // namespace res
