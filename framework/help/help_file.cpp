#include "framework/help/help_file.h"

#include <sys/types.h>

namespace {

constexpr int END_OF_FILE_BYTE = 0x1A;
constexpr std::int64_t SEPARATOR_LENGTH = 3;

// The file's bytes one by one with the position after the last one read. The end of the file,
// or a 0x1A byte, ends it for good.
class HELP_READER {
  public:
    explicit HELP_READER(std::FILE* file, std::int64_t position)
        : file_(file), position_(position) {}

    int Next() {
        if (ended_) return EOF;
        const int c = std::fgetc(file_);
        if (c == EOF || c == END_OF_FILE_BYTE) {
            ended_ = true;
            return EOF;
        }
        ++position_;
        return c;
    }
    // The next byte without taking it (EOF at the end).
    int Peek() {
        if (ended_) return EOF;
        const int c = std::fgetc(file_);
        if (c != EOF) std::ungetc(c, file_);
        return c == END_OF_FILE_BYTE ? EOF : c;
    }
    std::int64_t Position() const { return position_; }
    bool Ended() const { return ended_; }

  private:
    std::FILE* file_;
    std::int64_t position_;
    bool ended_ = false;
};

// Reads up to the next separator; true when one was found (the position is just after it).
bool SkipToSeparator(HELP_READER& reader) {
    for (;;) {
        int c = reader.Next();
        if (c == EOF) return false;
        if (c != '-') continue;
        c = reader.Next();
        if (c == EOF) return false;
        if (c != '-') continue;
        c = reader.Next();
        if (c == EOF) return false;
        if (c == '-') return true;
    }
}

void ReadTitle(HELP_READER& reader, std::string& title) {
    for (int c = reader.Next(); c != EOF && c != '\n'; c = reader.Next()) {
        if (c != '\r' && title.size() < HELP_TITLE_LENGTH) title += static_cast<char>(c);
    }
}

// One byte of the body (two for CR LF) as the text field shows it; false at the end.
bool ReadBodyCharacter(HELP_READER& reader, std::string& body) {
    const int c = reader.Next();
    switch (c) {
        case EOF:
            return false;
        case '\r':
            if (reader.Peek() == '\n') reader.Next();
            body += ' ';
            return true;
        case '\n':
        case '\t':
            body += ' ';
            return true;
        case '\\':
            body += '\n';
            return true;
        case '\0':
            return true;
        default:
            body += static_cast<char>(c);
            return true;
    }
}

}  // namespace

std::vector<std::int64_t> BuildTopicIndex(std::FILE* file, int indexSize) {
    const std::size_t slots = static_cast<std::size_t>(indexSize > 0 ? indexSize : 0) + 1;
    std::vector<std::int64_t> index(slots, -1);
    if (file == nullptr || fseeko(file, 0, SEEK_SET) != 0) return index;
    HELP_READER reader(file, 0);
    std::size_t filled = 0;
    while (filled < slots && SkipToSeparator(reader)) index[filled++] = reader.Position();
    if (filled < slots && reader.Ended()) index[filled] = reader.Position();
    return index;
}

int ReadHelpTopic(std::FILE* file, std::int64_t start, std::int64_t next, std::string& title,
                  std::string& body) {
    title.clear();
    body.clear();
    if (file == nullptr || start < 0 || next < start) return -1;
    if (fseeko(file, static_cast<off_t>(start), SEEK_SET) != 0) return -1;
    HELP_READER reader(file, start);
    ReadTitle(reader, title);
    while (reader.Position() < next - SEPARATOR_LENGTH && ReadBodyCharacter(reader, body)) {
    }
    return 0;
}
