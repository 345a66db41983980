#include "deck/CheckFileName.h"

namespace deck {

namespace {

// Two decimal digits of a value from 0 to 99.
void AppendTwoDigits(std::string &text, int value)
{
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

std::string DatedName(std::string_view prefix, const std::tm &localTime, int extension)
{
    // %y%m%d by hand: the name is always twelve characters, in any locale.
    std::string name(prefix);
    AppendTwoDigits(name, (localTime.tm_year + 1900) % 100);
    AppendTwoDigits(name, localTime.tm_mon + 1);
    AppendTwoDigits(name, localTime.tm_mday);
    name += extension == 0 ? ".TXT" : ".HPS";
    return name;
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
