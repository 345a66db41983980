// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

namespace res {

// Template 148: the version dialog.
inline constexpr int VersionDialogTemplateId = 148;

// The author line and the line that says how to reach the author.
inline constexpr char16_t VersionAuthorLine[] = u"作者　Sazanka";
inline constexpr char16_t VersionContactLine[] = u"ankifuda@example.org";

const DialogTemplate &VersionDialogTemplate();

} // namespace res
