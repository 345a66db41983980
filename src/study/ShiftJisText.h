// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// Decks are Shift-JIS bytes until a control shows them. Code page 932 is
// read from the program's own tables, exactly as Qt's windows-31j decoder
// reads it, without loading a converter. Each text is read on its own: a lead
// byte at the end of one text reads as nothing and never joins the first
// byte of the next.
QString FromShiftJis(std::string_view bytes);
