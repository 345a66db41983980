// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace deck {

// Check files collect the items a learner wants to see again. They are named
// after the day they were written: CK980512.TXT for 12 May 1998, and their
// stripped twins (the same items without brackets) TX980512.TXT. The
// Extension setting chooses TXT (0) or HPS (any other value).

std::string CheckFileName(const std::tm &localTime, int extension);
std::string StrippedFileName(const std::tm &localTime, int extension);

// A deck whose file name begins with "CK", in any case of the two ASCII
// letters, is a check file. fileName is the name alone, without a folder.
bool IsCheckFileName(std::string_view fileName);

} // namespace deck
