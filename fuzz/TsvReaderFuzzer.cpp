// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a tab-separated file (UTF-8 or Shift-JIS), made into deck
// lines: no row holds a line break or a tab, and every line is one line.

#include "exchange/NoteText.h"
#include "exchange/TsvText.h"
#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    exchange::LeftOut leftOut;
    for (const exchange::TsvRow &row : exchange::ReadTsv(bytes).Rows) {
        Require(row.Front.find('\n') == std::string::npos &&
                row.Back.find('\n') == std::string::npos);
        Require(row.Front.find('\t') == std::string::npos);
        const std::string line = exchange::FrontBackLine(exchange::FieldText(row.Front, leftOut),
                                                         exchange::FieldText(row.Back, leftOut));
        Require(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
        exchange::CheckLine(line);
    }
    return 0;
}
