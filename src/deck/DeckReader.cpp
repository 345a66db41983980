#include "deck/DeckReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace deck {

namespace {

// A line whose first byte is one of these is a comment or a blank line.
bool IsSkipped(char first)
{
    return first == '\t' || first == '\n' || first == ' ' || first == ';';
}

} // namespace

// One line as read: its bytes before the LF (a CR in front of the LF is not
// among them) and whether it ended with an LF.
struct DeckReader::Line
{
    std::string_view body;
    std::size_t textLength = 0; // bytes of body before a zero byte
    bool hasLf = false;
    bool lfFollowsBody = false; // the LF sits right behind body in the buffer

    char First() const { return body.empty() ? '\n' : body.front(); }

    void CopyTextTo(std::string &text) const
    {
        if (textLength < body.size()) {
            // A zero byte ends the text; the rest of the line is dropped.
            text.assign(body.data(), textLength);
        } else if (lfFollowsBody) {
            text.assign(body.data(), body.size() + 1);
        } else {
            text.assign(body);
            if (hasLf) {
                text.push_back('\n');
            }
        }
    }
};

const ReadResult &DeckReader::Open(const std::filesystem::path &path, bool resume,
                                   Offset resumeOffset)
{
    Close();
    if (!file_.Open(path)) {
        return Answer(ReadOutcome::NotOpen);
    }
    if (file_.Size() > std::numeric_limits<Offset>::max()) {
        // Its offsets could not be numbered.
        file_.Close();
        return Answer(ReadOutcome::NotOpen);
    }
    index_ = 0;
    startedAtFirstItem_ = !resume;
    if (!resume) {
        RecordEntry(0);
    } else {
        RecordEntry(resumeOffset);
        if (resumeOffset > 0 && SeekTo(resumeOffset)) {
            // Shown at once, however far into the deck: the bytes in front
            // are checked for a 0x1A afterwards (CheckFront).
            frontScan_.Start(path, std::min<std::int64_t>(resumeOffset, file_.Size()));
        } else if (resumeOffset > 0) {
            // Where the seek is refused, read up to the offset, so that a 0x1A
            // in front of it still ends the deck.
            while (file_.Position() < resumeOffset) {
                const auto left = static_cast<std::size_t>(resumeOffset - file_.Position());
                const std::string_view bytes = file_.Peek(std::min(left, DeckFile::BufferSize));
                if (bytes.empty()) {
                    break;
                }
                file_.Skip(bytes.size());
            }
        } else if (resumeOffset < 0) {
            SeekTo(resumeOffset);
        }
    }
    return ReadNextItem();
}

const ReadResult &DeckReader::ReadNextItem()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    bool wrapped = false;
    Line line;
    for (;;) {
        if (!ReadLine(line)) {
            if (!SeekTo(0)) {
                Answer(ReadOutcome::RewindFailed);
                result_.Wrapped = wrapped;
                return result_;
            }
            allItemsSeen_ = true;
            count_ = index_;
            index_ = 0;
            RecordEntry(0);
            if (wrapped) {
                // A whole pass from the start found nothing to show.
                Answer(ReadOutcome::EmptyDeck);
                result_.Wrapped = true;
                return result_;
            }
            wrapped = true;
            continue;
        }
        if (!IsSkipped(line.First())) {
            result_.Outcome = ReadOutcome::Item;
            result_.Wrapped = wrapped;
            line.CopyTextTo(result_.Text);
            return result_;
        }
    }
}

const ReadResult &DeckReader::First()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    index_ = 0;
    RecordEntry(0);
    SeekTo(0);
    return ReadNextItem();
}

const ReadResult &DeckReader::Next()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    ++index_;
    RecordEntry(Tell());
    return ReadNextItem();
}

const ReadResult &DeckReader::Previous()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    if (index_ <= 0) {
        return Answer(ReadOutcome::Refused);
    }
    --index_;
    MoveToEntry(index_);
    return ReadNextItem();
}

const ReadResult &DeckReader::JumpTo(int number)
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    if (!CanJumpTo(number)) {
        return Answer(ReadOutcome::Refused);
    }
    index_ = number - 1;
    MoveToEntry(index_);
    return ReadNextItem();
}

bool DeckReader::CanJumpTo(int number) const
{
    return IsOpen() && startedAtFirstItem_ && allItemsSeen_ && number >= 1 && number <= count_;
}

DeckReader::Offset DeckReader::Tell() const
{
    return IsOpen() ? static_cast<Offset>(file_.Position()) : 0;
}

void DeckReader::CheckFront(std::size_t bytes)
{
    const std::int64_t found = frontScan_.Continue(bytes);
    if (found >= 0) {
        endInFront_ = found;
    }
}

void DeckReader::Close()
{
    file_.Close();
    frontScan_.Stop();
    endInFront_ = -1;
    allItemsSeen_ = false;
    index_ = 0;
    currentEntry_ = 0;
}

const ReadResult &DeckReader::Answer(ReadOutcome outcome)
{
    result_.Outcome = outcome;
    result_.Wrapped = false;
    result_.Text.clear();
    return result_;
}

bool DeckReader::SeekTo(std::int64_t offset)
{
    return file_.Seek(offset);
}

bool DeckReader::ReadLine(Line &line)
{
    if (endInFront_ >= 0 && file_.Position() >= endInFront_) {
        // The deck ends at a 0x1A found in front of where it was resumed.
        return false;
    }
    // 999 bytes of a line, and room for a CR that is dropped in front of its LF.
    const std::string_view bytes = file_.Peek(MaxLineLength + 1);
    if (bytes.empty()) {
        return false;
    }
    std::size_t length = std::min(bytes.size(), MaxLineLength);
    std::size_t consumed = length;
    line.hasLf = false;
    line.lfFollowsBody = false;
    const void *lf = std::memchr(bytes.data(), '\n', bytes.size());
    if (lf != nullptr) {
        const auto at = static_cast<std::size_t>(static_cast<const char *>(lf) - bytes.data());
        const bool cr = at > 0 && bytes[at - 1] == '\r';
        const std::size_t bodyLength = cr ? at - 1 : at;
        if (bodyLength + 1 <= MaxLineLength) {
            length = bodyLength;
            consumed = at + 1;
            line.hasLf = true;
            line.lfFollowsBody = !cr;
        }
    }
    // Otherwise no LF is within reach: the line is cut after its 999th byte
    // (or is the deck's last line, shorter and without LF), and its rest is
    // the next line.
    line.body = bytes.substr(0, length);
    line.textLength = file_.BytesBeforeZero(length);
    file_.Skip(consumed);
    return true;
}

bool DeckReader::SkipItem()
{
    Line line;
    while (ReadLine(line)) {
        if (!IsSkipped(line.First())) {
            return true;
        }
    }
    return false;
}

void DeckReader::RecordEntry(Offset offset)
{
    currentEntry_ = offset;
    if (index_ % EntriesPerMark == 0) {
        const auto mark = static_cast<std::size_t>(index_ / EntriesPerMark);
        if (mark >= marks_.size()) {
            marks_.resize(mark + 1);
        }
        marks_[mark] = offset;
    }
}

void DeckReader::MoveToEntry(int index)
{
    const auto mark = static_cast<std::size_t>(index / EntriesPerMark);
    if (mark < marks_.size() && SeekTo(marks_[mark])) {
        // Entry i + 1 is where the item read from entry i ends.
        for (int i = index - index % EntriesPerMark; i < index; ++i) {
            if (!SkipItem()) {
                break;
            }
        }
    }
    // Where the seek failed, reading goes on from where the file stands.
    currentEntry_ = Tell();
}

} // namespace deck
