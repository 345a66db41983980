// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a package of the other flash-card program, in memory: its zip
// directory, its members inflated within small bounds, its meta, its zstd
// collection. Bytes that are no zip archive at all are a note's fields
// instead, joined by 0x1F as the collection stores them, and so is the
// collection of a package that reads: every field is made into deck lines.
// Checks what holds whatever the package is: the bounds are kept, and every
// line that fits is no longer than an item may be.

#include "exchange/NoteText.h"
#include "exchange/PackageReader.h"
#include "FuzzRequire.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A field made into deck lines as the import makes them: one for each of
// its deletions when it holds the opening of one ("{{c"), else (or when
// none of them is well formed) one of its text.
void CheckField(std::string_view field)
{
    exchange::LeftOut leftOut;
    if (field.find("{{c") != std::string_view::npos) {
        const std::vector<exchange::ClozeLine> lines = exchange::ClozeLines(field, leftOut);
        Require(lines.size() == exchange::ClozeNumbers(field).size());
        for (const exchange::ClozeLine &line : lines) {
            Require(exchange::CheckLine(line.Text) != exchange::LineProblem::Fits ||
                    line.Text.size() <= exchange::MaximumLineBytes);
            Require(line.Text.find('\n') == std::string::npos);
        }
        if (!lines.empty())
            return;
    }
    const std::string text = exchange::FieldText(field, leftOut);
    Require(text.find('\n') == std::string::npos && text.find('\t') == std::string::npos);
}

} // namespace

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

    std::string_view fields =
        package.Problem == exchange::PackageProblem::NotAZip ? bytes : package.Collection;
    for (;;) {
        const std::size_t end = std::min(fields.find('\x1f'), fields.size());
        CheckField(fields.substr(0, end));
        if (end == fields.size())
            break;
        fields.remove_prefix(end + 1);
    }
    return 0;
}
