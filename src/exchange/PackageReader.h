// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// The bounds a package is read within: no member is inflated past
// MaximumMemberBytes, and a package with more members is refused.
struct PackageLimits
{
    std::uint64_t MaximumMemberBytes = std::uint64_t{2} << 30; // 2 GiB
    std::uint64_t MaximumMembers = 1'000'000;
};

// Why a package cannot be read.
enum class PackageProblem
{
    None,
    NotAZip,        // no zip archive, or a damaged one
    TooManyMembers, // more members than the bound
    Encrypted,      // the collection is encrypted
    TooLarge,       // a member inflates past the bound
    Damaged,        // a member does not inflate (or fails its checksum)
    NoCollection,   // no collection member
    UnknownVersion, // a version of package this program does not know
};

// The collection of a package: the bytes of its SQLite file, inflated. Its
// member is chosen by the package's version, which the member "meta" names
// (a protocol-buffer message whose field 1 is the version); without it the
// newest collection member there is stands. A newer package also carries an
// old-style collection that only asks to be updated: it is never read.
struct PackageRead
{
    PackageProblem Problem = PackageProblem::None;
    int Version = 0;        // 1: collection.anki2, 2: collection.anki21, 3: collection.anki21b
    std::string Collection; // the SQLite file
    int MediaMembers = 0;   // members of the package that are no collection or meta
};

// Reads a package held in memory. Member names are compared with the names
// of the collection and the meta, never used as paths.
PackageRead ReadPackage(std::string_view package, const PackageLimits &limits = {});

// The version that a "meta" member names, or 0 when it names none.
int MetaVersion(std::string_view meta);

// The value of varint field `field` of a protocol-buffer message (the last
// one, as the format has it); none when the message holds none or is no
// well-formed message.
std::optional<std::uint64_t> VarintField(std::string_view message, std::uint64_t field);

} // namespace exchange
