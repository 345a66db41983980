// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/DictionaryFiles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace reading {

namespace {

// A word list (sys.dic, unk.dic) begins with ten 32-bit numbers and the
// name of its encoding; the double array, the tokens and the features
// follow, of the sizes the header declares.
struct WordListHeader
{
    // Holds the file's own size xored with WordListMagic, so undoing the xor must give the size on
    // disk.
    std::uint32_t Magic;
    std::uint32_t Version;
    std::uint32_t Type;
    std::uint32_t Words;
    // Both must equal the dimensions in matrix.bin, which CheckDictionaryFiles compares for both
    // word lists.
    std::uint32_t LeftSize;
    std::uint32_t RightSize;
    std::uint32_t ArraySize;
    std::uint32_t TokenSize;
    std::uint32_t FeatureSize;
    std::uint32_t Reserved;
    std::array<char, 32> Charset;
};
// Ten numbers of 4 bytes and 32 characters make 72. Padding would shift the fields, since
// ReadHeader copies the file's bytes straight over the struct.
static_assert(sizeof(WordListHeader) == 72);

constexpr std::uint32_t WordListMagic = 0xef718f77u; // the file's size is xored with it
constexpr std::uint32_t WordListVersion = 102;
constexpr std::uint32_t TokenBytes = 16;
constexpr std::uint32_t ArrayUnitBytes = 8;
// char.bin: the number of character classes, their names of 32 bytes, and a
// class for each UTF-16 code unit but the last.
constexpr std::uintmax_t CharacterNameBytes = 32;
// Four bytes for each of 65535 code units: 262140 bytes, whatever the number of classes.
constexpr std::uintmax_t CharacterMapBytes = 4 * 0xffff;

// Reads the first bytes of file into header; false when it is shorter.
template<typename Header>
bool ReadHeader(const std::filesystem::path &file, Header &header)
{
    // Header must be trivially copyable, and its numbers are taken in the machine's own byte
    // order. A short file leaves header untouched.
    std::ifstream in(file, std::ios::binary);
    std::array<char, sizeof(Header)> bytes{};
    if (!in.read(bytes.data(), bytes.size()))
        return false;
    std::memcpy(&header, bytes.data(), sizeof(Header));
    return true;
}

DictionaryCheck Fault(DictionaryFault fault, const std::filesystem::path &file)
{
    DictionaryCheck check;
    check.Fault = fault;
    check.File = file;
    return check;
}

DictionaryCheck Truncated(const std::filesystem::path &file, std::uintmax_t size,
                          std::uintmax_t expected)
{
    DictionaryCheck check = Fault(DictionaryFault::Truncated, file);
    check.Size = size;
    check.Expected = expected;
    return check;
}

// The size of file, or none with the fault that it is missing.
bool SizeOf(const std::filesystem::path &file, std::uintmax_t &size, DictionaryCheck &check)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        check = Fault(DictionaryFault::PartMissing, file);
        return false;
    }
    // A file that is there but whose size cannot be read is reported as PartMissing as well.
    size = std::filesystem::file_size(file, error);
    if (error) {
        check = Fault(DictionaryFault::PartMissing, file);
        return false;
    }
    return true;
}

// Fills header for the caller, who needs its dimensions later; they count only when the returned
// Fault is None.
DictionaryCheck CheckWordList(const std::filesystem::path &file, WordListHeader &header)
{
    DictionaryCheck check;
    std::uintmax_t size = 0;
    if (!SizeOf(file, size, check))
        return check;
    if (size < sizeof(WordListHeader) || !ReadHeader(file, header))
        return Truncated(file, size, sizeof(WordListHeader));
    // Summed in the wide type, because three 32-bit sizes from a damaged header could wrap around
    // and match by chance.
    const std::uintmax_t declared = std::uintmax_t{sizeof(WordListHeader)} + header.ArraySize +
                                    header.TokenSize + header.FeatureSize;
    // Tested before the size, so that a header at odds with itself is called Damaged and its sum
    // is not offered as the expected size. With 1000 words TokenSize must be 16000.
    if (header.Version != WordListVersion || header.ArraySize % ArrayUnitBytes != 0 ||
        std::uintmax_t{header.TokenSize} != std::uintmax_t{header.Words} * TokenBytes)
        return Fault(DictionaryFault::Damaged, file);
    // The size must match exactly: a file with extra bytes at its end is refused too.
    if (declared != size || (header.Magic ^ WordListMagic) != size)
        return Truncated(file, size, declared);
    // The name ends at the first NUL, or takes all 32 bytes when there is none.
    const std::string charset(header.Charset.begin(),
                              std::find(header.Charset.begin(), header.Charset.end(), '\0'));
    if (!IsUtf8Charset(charset)) {
        check = Fault(DictionaryFault::WrongEncoding, file);
        check.Charset = charset;
    }
    return check;
}

} // namespace

bool IsUtf8Charset(std::string_view charset)
{
    std::string lower;
    // Drops hyphens and underscores and lowers ASCII letters by hand, independent of the locale:
    // "UTF_8" becomes "utf8", "UTF-16" becomes "utf16" and fails.
    for (const char c : charset)
        if (c != '-' && c != '_')
            lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return lower == "utf8";
}

// Stops at the first fault. The word lists come before the matrix because its dimensions are
// checked against their headers; of dicrc only the presence is checked.
DictionaryCheck CheckDictionaryFiles(const std::filesystem::path &folder)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / "dicrc", error))
        return Fault(DictionaryFault::PartMissing, folder / "dicrc");
    WordListHeader words{};
    if (DictionaryCheck check = CheckWordList(folder / "sys.dic", words);
        check.Fault != DictionaryFault::None)
        return check;
    WordListHeader unknown{};
    if (DictionaryCheck check = CheckWordList(folder / "unk.dic", unknown);
        check.Fault != DictionaryFault::None)
        return check;

    DictionaryCheck check;
    std::uintmax_t size = 0;
    // matrix.bin: the left and right dimensions (16 bits each) and a 16-bit
    // cost for each pair; they are those of the word lists.
    const std::filesystem::path matrix = folder / "matrix.bin";
    std::array<std::uint16_t, 2> dimensions{};
    if (!SizeOf(matrix, size, check))
        return check;
    if (size < sizeof(dimensions) || !ReadHeader(matrix, dimensions))
        return Truncated(matrix, size, sizeof(dimensions));
    // The wide factor comes first so that the whole product is wide: 65535 by 65535 would not fit
    // 32 bits. Dimensions of 3 and 4 give 4 + 2 * 3 * 4 = 28 bytes.
    const std::uintmax_t matrixSize =
        sizeof(dimensions) + std::uintmax_t{2} * dimensions[0] * dimensions[1];
    if (matrixSize != size)
        return Truncated(matrix, size, matrixSize);
    if (dimensions[0] != words.LeftSize || dimensions[1] != words.RightSize ||
        dimensions[0] != unknown.LeftSize || dimensions[1] != unknown.RightSize)
        return Fault(DictionaryFault::Damaged, matrix);

    const std::filesystem::path characters = folder / "char.bin";
    std::uint32_t classes = 0;
    if (!SizeOf(characters, size, check))
        return check;
    if (size < sizeof(classes) || !ReadHeader(characters, classes))
        return Truncated(characters, size, sizeof(classes));
    // With 11 classes: 4 + 32 * 11 + 262140 = 262496 bytes.
    const std::uintmax_t charactersSize =
        sizeof(classes) + CharacterNameBytes * classes + CharacterMapBytes;
    if (charactersSize != size)
        return Truncated(characters, size, charactersSize);
    // Still the default, with no fault: SizeOf writes to check only when it fails.
    return check;
}

std::string DictionaryIdentity(const std::filesystem::path &folder)
{
    std::string identity = folder.string();
    if (identity.find('\n') != std::string::npos)
        return {}; // no line of the verdicts' file
    // The same five parts that CheckDictionaryFiles looks at, in a fixed order, since the identity
    // is compared as plain text.
    for (const char *part : {"sys.dic", "unk.dic", "matrix.bin", "char.bin", "dicrc"}) {
        const std::filesystem::path file = folder / part;
#if defined(_WIN32)
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        const auto time = std::filesystem::last_write_time(file, error);
        if (error)
            return {};
        identity +=
            ' ' + std::to_string(size) + ':' + std::to_string(time.time_since_epoch().count());
#else
        struct stat status
        {};
        // stat follows links, so a link pointed at another file changes the identity. One
        // unreadable part empties the whole result instead of leaving a partial one.
        if (stat(file.c_str(), &status) != 0)
            return {};
        // Device and inode tell a replaced file from the old one even when size and time agree;
        // the nanoseconds help tell apart changes within one second.
        identity += ' ' + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) +
                    ':' + std::to_string(status.st_size) + ':' +
                    std::to_string(status.st_mtim.tv_sec) + '.' +
                    std::to_string(status.st_mtim.tv_nsec);
#endif
    }
    return identity;
}

} // namespace reading
