// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a package of the other flash-card program, in memory: its zip
// directory, its members inflated within small bounds, its meta, its zstd
// collection; and the same bytes as a field of a note made into deck lines.
// Checks what holds whatever the package is: the bounds are kept, and every
// line that fits is no longer than an item may be.

#include "exchange/NoteText.h"
#include "exchange/PackageReader.h"
#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    exchange::PackageLimits limits;
    limits.MaximumMemberBytes = 64 << 10; // room for what a small input inflates to
    limits.MaximumMembers = 64;
    const exchange::PackageRead package = exchange::ReadPackage(bytes, limits);
    Require(package.Collection.size() <= limits.MaximumMemberBytes);
    Require(package.Problem == exchange::PackageProblem::None || package.Collection.empty());
    Require(package.Problem != exchange::PackageProblem::None ||
            (package.Version >= 1 && package.Version <= 3));
    exchange::MetaVersion(bytes);

    exchange::LeftOut leftOut;
    const std::string text = exchange::FieldText(bytes, leftOut);
    Require(text.find('\n') == std::string::npos && text.find('\t') == std::string::npos);
    const std::vector<exchange::ClozeLine> lines = exchange::ClozeLines(bytes, leftOut);
    Require(lines.size() == exchange::ClozeNumbers(bytes).size());
    for (const exchange::ClozeLine &line : lines) {
        Require(exchange::CheckLine(line.Text) != exchange::LineProblem::Fits ||
                line.Text.size() <= exchange::MaximumLineBytes);
        Require(line.Text.find('\n') == std::string::npos);
    }
    return 0;
}
