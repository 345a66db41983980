// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace res {

// Installs the current language's translations unless the application
// object has them already: at the first text asked for, and again for a new
// application object. Without an application object no text is translated.
void EnsureTranslationsInstalled();

} // namespace res
