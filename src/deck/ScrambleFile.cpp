#include "deck/ScrambleFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>
#include <vector>

namespace deck {

namespace {

constexpr std::size_t BlockSize = 512;
constexpr std::size_t DrawCount = 32768; // the generator yields 0 to 32767

// The stream buffers: large enough that the 512-byte blocks do not each cost
// a system call, and fixed, so memory does not grow with the file.
constexpr std::size_t StreamBufferSize = 64 * 1024;

} // namespace

bool SameFile(const std::filesystem::path &first, const std::filesystem::path &second)
{
    std::error_code error;
    return std::filesystem::exists(second, error) &&
           std::filesystem::equivalent(first, second, error);
}

Scrambler::Scrambler(std::string_view key)
    : keyByDraw_(DrawCount)
{
    // key[r mod L] for every value r the generator can yield, worked out once:
    // the key repeated. (An empty key leaves every byte as it is.)
    for (std::size_t r = 0; !key.empty() && r < DrawCount; r += key.size()) {
        const std::size_t count = std::min(key.size(), DrawCount - r);
        std::copy_n(key.begin(), count, keyByDraw_.begin() + static_cast<std::ptrdiff_t>(r));
    }
}

void Scrambler::Apply(char *bytes, std::size_t count)
{
    while (count > 0) {
        const std::size_t now = std::min(count, DrawsAtOnce);
        generator_.Fill(draws_.data(), now);
        for (std::size_t i = 0; i < now; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ keyByDraw_[draws_[i]]);
        }
        bytes += now;
        count -= now;
    }
}

ScrambleResult ScrambleFile(const std::filesystem::path &input, const std::filesystem::path &output,
                            std::string_view key)
{
    // key[r mod 0] has no meaning, and opening the output would cut the
    // input to nothing when both name the same file.
    if (key.empty() || SameFile(input, output)) {
        return ScrambleResult::NotOpened;
    }
    std::error_code error;
    if (std::filesystem::is_directory(input, error)) {
        return ScrambleResult::NotOpened;
    }

    std::vector<char> inputBuffer(StreamBufferSize);
    std::vector<char> outputBuffer(StreamBufferSize);
    std::ifstream in;
    in.rdbuf()->pubsetbuf(inputBuffer.data(), static_cast<std::streamsize>(inputBuffer.size()));
    in.open(input, std::ios::binary);
    if (!in.is_open()) {
        return ScrambleResult::NotOpened;
    }
    std::ofstream out;
    out.rdbuf()->pubsetbuf(outputBuffer.data(), static_cast<std::streamsize>(outputBuffer.size()));
    out.open(output, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        return ScrambleResult::NotOpened;
    }

    Scrambler scrambler(key);
    std::array<char, BlockSize> block{};
    for (;;) {
        in.read(block.data(), block.size());
        const auto count = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            // Also when nothing was read: a failed read is no end of file.
            return ScrambleResult::IoFailed;
        }
        if (count == 0) {
            break;
        }
        scrambler.Apply(block.data(), count);
        if (!out.write(block.data(), static_cast<std::streamsize>(count))) {
            return ScrambleResult::IoFailed;
        }
    }
    in.close();
    // What is still buffered reaches the file only now; a failure here is a
    // failed write like any other.
    out.close();
    return out.fail() ? ScrambleResult::IoFailed : ScrambleResult::Done;
}

} // namespace deck
