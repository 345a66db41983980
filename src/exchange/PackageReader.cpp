// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PackageReader.h"

#include <zip.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace exchange {

namespace {

// Gets the collection out of a package, a zip archive held in memory, and refuses what is damaged,
// encrypted or over the limits. ReadPackage lists the members, settles the version from the meta
// member (MetaVersion, VarintField and Varint decode it) or else from the collections present, and
// reads the one collection that version names. ReadMember and Unzstd each hold their output to the
// same bound while it grows. The caller's bytes are borrowed, not copied, so they must stay in
// place until ReadPackage returns.
constexpr std::string_view MetaMember = "meta";
// The order matters: index i stands for version i + 1, and ReadPackage converts both ways.
// "collection.anki21", at index 1, is version 2.
constexpr std::array<std::string_view, 3> CollectionMembers = {
    "collection.anki2", "collection.anki21", "collection.anki21b"};
constexpr int LatestVersion = 3; // zstd-compressed
constexpr std::string_view EndOfDirectory = "PK\x05\x06";

// Frees the archive without writing anything back, which suits one that is only read.
struct ZipClose
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct ZipFileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// Seven bits a byte, the lowest first, the top bit saying that more follow: AC 02 gives 44 + (2 <<
// 7) = 300. `at` moves past the bytes read. Nothing is returned when the bytes run out before the
// last one, or when ten bytes bring no end; the bound on `shift` also keeps the shift below the
// width of the type.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t &at)
{
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

// Reads member `index` whole, inflating no more than the bound allows.
PackageProblem ReadMember(zip_t *archive, zip_uint64_t index, const PackageLimits &limits,
                          std::string &out)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0)
        return PackageProblem::Damaged;
    // libzip flags in `valid` which fields it filled in; the others must not be relied on.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return PackageProblem::Encrypted;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limits.MaximumMemberBytes)
        return PackageProblem::TooLarge;
    const std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return PackageProblem::Damaged;
    // The size the directory states may lie: the bound holds for what comes,
    // inflated straight into `out`, one more byte than the bound at most.
    constexpr std::uint64_t Chunk = 64 * 1024;
    // One byte over the limit tells a member of exactly the limit from a longer one. With a limit
    // of 100, a member of 100 bytes leaves one of 101 free and ends normally; one that fills all
    // 101 is too large.
    const std::uint64_t bound = limits.MaximumMemberBytes + 1;
    // The spare byte lets the read that finds the end happen without doubling the buffer first.
    const std::uint64_t stated = (stat.valid & ZIP_STAT_SIZE) ? stat.size + 1 : Chunk;
    out.resize(static_cast<std::size_t>(std::min(stated, bound)));
    std::size_t size = 0;
    for (;;) {
        // A full buffer must grow before the next read: asking for no bytes would return 0, which
        // below means the end.
        if (size == out.size()) {
            if (out.size() >= bound)
                return PackageProblem::TooLarge;
            out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(out.size() * 2, bound)));
        }
        const zip_int64_t read = zip_fread(file.get(), out.data() + size, out.size() - size);
        if (read < 0)
            return PackageProblem::Damaged;
        if (read == 0)
            break;
        size += static_cast<std::size_t>(read);
    }
    if (size > limits.MaximumMemberBytes)
        return PackageProblem::TooLarge;
    out.resize(size);
    return PackageProblem::None;
}

// Succeeds only when a frame has ended and no input is left. On failure `out` keeps what was
// inflated so far, and the caller clears it.
PackageProblem Unzstd(const std::string &compressed, const PackageLimits &limits, std::string &out)
{
    struct StreamFree
    {
        void operator()(ZSTD_DStream *stream) const { ZSTD_freeDStream(stream); }
    };
    const std::unique_ptr<ZSTD_DStream, StreamFree> stream(ZSTD_createDStream());
    if (!stream)
        return PackageProblem::Damaged;
    // Inflated straight into `out`, in steps of the stream's own size.
    ZSTD_inBuffer in{compressed.data(), compressed.size(), 0};
    const std::size_t step = ZSTD_DStreamOutSize();
    std::size_t size = 0;
    const auto finish = [&out, &size](PackageProblem problem) {
        out.resize(size);
        return problem;
    };
    for (;;) {
        // Growing may move the string, so the output buffer is set up anew in each round. `out`
        // never exceeds the limit by more than one step.
        out.resize(size + step);
        ZSTD_outBuffer output{out.data() + size, step, 0};
        const std::size_t left = ZSTD_decompressStream(stream.get(), &output, &in);
        if (ZSTD_isError(left))
            return finish(PackageProblem::Damaged);
        if (size + output.pos > limits.MaximumMemberBytes)
            return finish(PackageProblem::TooLarge);
        size += output.pos;
        // A `left` of 0 means that a frame is complete and flushed. If input remains, another
        // frame follows and the loop goes on.
        if (left == 0 && in.pos == in.size)
            return finish(PackageProblem::None);
        // All read, room left, and still the frame wants more: it is cut.
        if (in.pos == in.size && output.pos < output.size)
            return finish(PackageProblem::Damaged);
    }
}

} // namespace

// Walks a protobuf message: the low three bits of a tag are the wire type, the rest the field
// number. In 08 03, the tag 8 is field 1 as a varint, with value 3. The last occurrence wins, and
// the walk goes on to the end, so a broken tail voids a value already found. An absent field and a
// malformed message both give nothing.
std::optional<std::uint64_t> VarintField(std::string_view message, std::uint64_t wanted)
{
    std::string_view meta = message;
    std::size_t at = 0;
    std::optional<std::uint64_t> version;
    while (at < meta.size()) {
        const std::optional<std::uint64_t> tag = Varint(meta, at);
        if (!tag)
            return std::nullopt;
        const std::uint64_t field = *tag >> 3;
        switch (*tag & 7) {
        case 0: {
            const std::optional<std::uint64_t> value = Varint(meta, at);
            if (!value)
                return std::nullopt;
            if (field == wanted)
                version = value;
            break;
        }
        case 1:
            at += 8;
            break;
        case 2: {
            const std::optional<std::uint64_t> length = Varint(meta, at);
            // Compared with what is left rather than added to `at` first, since a huge length
            // could wrap round.
            if (!length || *length > meta.size() - at)
                return std::nullopt;
            at += static_cast<std::size_t>(*length);
            break;
        }
        case 5:
            at += 4;
            break;
        // Groups and unknown wire types have no length to skip by, so the message is given up.
        default:
            return std::nullopt;
        }
        // Catches the fixed-width skips above, which move `at` without looking.
        if (at > meta.size())
            return std::nullopt;
    }
    return version;
}

// Gives 0 for a missing, malformed or absurdly large version, which ReadPackage then refuses as
// unknown. The bound also keeps the cast within int.
int MetaVersion(std::string_view meta)
{
    const std::optional<std::uint64_t> version = VarintField(meta, 1);
    return version && *version <= 1000 ? static_cast<int>(*version) : 0;
}

PackageRead ReadPackage(std::string_view package, const PackageLimits &limits)
{
    PackageRead read;
    // Every zip archive ends in the record of its directory's end, which
    // begins with this signature (looked for from the end, where it is):
    // without one, libzip need not look.
    if (package.rfind(EndOfDirectory) == std::string_view::npos) {
        read.Problem = PackageProblem::NotAZip;
        return read;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t *source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        read.Problem = PackageProblem::NotAZip;
        return read;
    }
    const std::unique_ptr<zip_t, ZipClose> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!archive) {
        // An opened archive owns its source; after a failed opening it is still ours to free.
        zip_source_free(source);
        read.Problem = PackageProblem::NotAZip;
        return read;
    }
    const zip_int64_t members = zip_get_num_entries(archive.get(), 0);
    if (members < 0) {
        read.Problem = PackageProblem::NotAZip;
        return read;
    }
    if (static_cast<std::uint64_t>(members) > limits.MaximumMembers) {
        read.Problem = PackageProblem::TooManyMembers;
        return read;
    }

    // The first member of a name is taken; a repeated one counts as media, like any other name.
    std::array<std::optional<zip_uint64_t>, CollectionMembers.size()> collections;
    std::optional<zip_uint64_t> meta;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(members); ++index) {
        const char *name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (name == nullptr) {
            read.Problem = PackageProblem::NotAZip;
            return read;
        }
        const std::string_view member(name);
        bool known = false;
        for (std::size_t i = 0; i < CollectionMembers.size(); ++i) {
            if (member == CollectionMembers[i] && !collections[i]) {
                collections[i] = index;
                known = true;
            }
        }
        if (member == MetaMember && !meta) {
            meta = index;
            known = true;
        }
        if (!known)
            ++read.MediaMembers;
    }

    if (meta) {
        std::string metaBytes;
        if (const PackageProblem problem = ReadMember(archive.get(), *meta, limits, metaBytes);
            problem != PackageProblem::None) {
            read.Problem = problem;
            return read;
        }
        read.Version = MetaVersion(metaBytes);
        if (read.Version < 1 || read.Version > LatestVersion) {
            read.Problem = PackageProblem::UnknownVersion;
            return read;
        }
    } else {
        // Without a meta member the newest collection present decides: with "collection.anki2" and
        // "collection.anki21" the search stops at index 1, version 2.
        for (std::size_t i = CollectionMembers.size(); i-- > 0;) {
            if (collections[i]) {
                read.Version = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    // Version 0 must be caught before the subtraction, which would index far outside the array. A
    // version whose own collection is absent ends as NoCollection, even if another collection is
    // there.
    const std::optional<zip_uint64_t> member =
        read.Version == 0 ? std::nullopt : collections[static_cast<std::size_t>(read.Version) - 1];
    if (!member) {
        read.Problem = PackageProblem::NoCollection;
        return read;
    }
    std::string bytes;
    if (const PackageProblem problem = ReadMember(archive.get(), *member, limits, bytes);
        problem != PackageProblem::None) {
        read.Problem = problem;
        return read;
    }
    // The limit applies twice here: to the compressed member in ReadMember and to the inflated
    // bytes in Unzstd.
    if (read.Version == LatestVersion) {
        read.Problem = Unzstd(bytes, limits, read.Collection);
        if (read.Problem != PackageProblem::None)
            read.Collection.clear();
    } else {
        read.Collection = std::move(bytes);
    }
    return read;
}

} // namespace exchange
