#include "deck/CheckFileName.h"

#include <array>
#include <cstdio>

namespace deck {

namespace {

std::string DatedName(std::string_view prefix, const std::tm &localTime, int extension)
{
    // %y%m%d by hand: strftime would follow the process locale for nothing
    // here, and the name must always be twelve characters.
    std::array<char, 16> name{};
    const int year = (localTime.tm_year + 1900) % 100;
    std::snprintf(name.data(), name.size(), "%.2s%02d%02d%02d.%s", prefix.data(), year,
                  localTime.tm_mon + 1, localTime.tm_mday, extension == 0 ? "TXT" : "HPS");
    return name.data();
}

char FoldAsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string CheckFileName(const std::tm &localTime, int extension)
{
    return DatedName("CK", localTime, extension);
}

std::string StrippedFileName(const std::tm &localTime, int extension)
{
    return DatedName("TX", localTime, extension);
}

bool IsCheckFileName(std::string_view fileName)
{
    return fileName.size() >= 2 && FoldAsciiUpper(fileName[0]) == 'C' &&
           FoldAsciiUpper(fileName[1]) == 'K';
}

} // namespace deck
