/*
 * Gives the frame codec single characters from memory or a stdio file, with -1 as the end in both.
 */
#include "framework/frame/frame_stream.h"

int FRAME_MEMORY_STREAM::Peek() {
    if (next_ >= text_.size()) return -1;
    // Without the cast, a byte such as 0xFF would turn negative where char is signed and pass for
    // the end.
    return static_cast<std::uint8_t>(text_[next_]);
}

int FRAME_MEMORY_STREAM::Get() {
    const int ch = Peek();
    if (ch >= 0) ++next_;
    return ch;
}

int FRAME_FILE_STREAM::Peek() {
    const int ch = std::getc(file_);
    if (ch == EOF) return -1;
    std::ungetc(ch, file_);
    return ch;
}

int FRAME_FILE_STREAM::Get() {
    const int ch = std::getc(file_);
    return ch == EOF ? -1 : ch;
}

void FRAME_FILE_STREAM::Put(std::uint8_t ch) {
    if (dosText_ && ch == '\n') std::putc('\r', file_);
    std::putc(ch, file_);
}

int FRAME_FILE_STREAM::Flush() {
    // A failed putc leaves the error flag set, so one test here covers every character.
    if (std::fflush(file_) != 0 || std::ferror(file_)) return -1;
    return 0;
}
