// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// Decks are Shift-JIS bytes until a control shows them. Each text gets a
// fresh decoder, so a lead byte left at the end of one text never joins the
// first byte of the next.
QString FromShiftJis(std::string_view bytes);
