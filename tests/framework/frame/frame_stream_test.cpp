/*
 * Checks the two byte streams that frames are read from and written to, one in memory and one over
 * a C file. Both return a byte as 0 to 255 and the end as -1.
 */
#include "framework/frame/frame_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(FrameMemoryStream, PeeksGetsAndCollectsWhatIsPut) {
    // Byte 0xFF must come back as 255; sign-extended it would look like the end.
    const std::string text("a\xFF", 2);
    FRAME_MEMORY_STREAM stream(text);
    EXPECT_EQ(stream.Peek(), 'a');
    EXPECT_EQ(stream.Get(), 'a');
    EXPECT_EQ(stream.Get(), 0xFF);
    EXPECT_EQ(stream.Peek(), -1);
    EXPECT_EQ(stream.Get(), -1);
    stream.Put('x');
    stream.Put('\n');
    EXPECT_EQ(stream.Flush(), 0);
    EXPECT_EQ(stream.Written(), "x\n");
}

std::string FileText(std::FILE* file) {
    // Rewinding also flushes what was written, which C requires before the same file is read.
    std::rewind(file);
    std::string text;
    for (int ch = std::getc(file); ch != EOF; ch = std::getc(file)) text += static_cast<char>(ch);
    return text;
}

TEST(FrameFileStream, StoresLineFeedsAsCrLfInDosForm) {
    for (bool dosText : {false, true}) {
        SCOPED_TRACE(dosText);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        FRAME_FILE_STREAM stream(file, dosText);
        // Only the line feed gains a CR in DOS form; the lone CR and the NUL pass unchanged,
        // giving 6 bytes instead of 5.
        for (char ch : std::string("f0\n\r", 4)) stream.Put(static_cast<std::uint8_t>(ch));
        stream.Put(0);
        EXPECT_EQ(stream.Flush(), 0);
        EXPECT_EQ(FileText(file),
                  dosText ? std::string("f0\r\n\r\0", 6) : std::string("f0\n\r\0", 5));
        std::fclose(file);
    }
}

TEST(FrameFileStream, ReadsEveryByteWithoutTranslation) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("f\r\n\x1A", file);
    std::rewind(file);
    FRAME_FILE_STREAM stream(file);
    EXPECT_EQ(stream.Peek(), 'f');
    EXPECT_EQ(stream.Get(), 'f');
    EXPECT_EQ(stream.Get(), '\r');
    EXPECT_EQ(stream.Get(), '\n');
    // 0x1A is read as an ordinary byte and does not end the file.
    EXPECT_EQ(stream.Get(), 0x1A);
    EXPECT_EQ(stream.Peek(), -1);
    EXPECT_EQ(stream.Get(), -1);
    std::fclose(file);
}

TEST(FrameFileStream, FlushReportsAFullDisk) {
    std::FILE* file = std::fopen("/dev/full", "w");
    if (file == nullptr) GTEST_SKIP() << "no /dev/full";
    FRAME_FILE_STREAM stream(file);
    stream.Put('f');
    // Put may only fill the buffer, so the failed write shows up at Flush.
    EXPECT_EQ(stream.Flush(), -1);
    std::fclose(file);
}

}  // namespace
