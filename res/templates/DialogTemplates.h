// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

#include <vector>

namespace res {

// Every window template of the program, for checks that must cover them all
// (captions in every language, texts that fit their controls).
std::vector<const DialogTemplate *> AllDialogTemplates();

} // namespace res
