// The text streams the frame codec reads and writes. The codec sees nothing but FRAME_STREAM;
// the radio link hands it a reply text held in memory, the data file a stdio file. The streams
// own neither the text nor the file they are made on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class FRAME_STREAM {
  public:
    virtual ~FRAME_STREAM() = default;
    // The next character (0 to 255) without taking it, or -1 at the end of the stream.
    virtual int Peek() = 0;
    // Takes the next character (0 to 255), or -1 at the end of the stream.
    virtual int Get() = 0;
    virtual void Put(std::uint8_t ch) = 0;
    // Passes on what was put: 0, or -1 once anything put so far has been lost (a full disk).
    virtual int Flush() = 0;
};

// Reads a text that must outlive the stream and collects what is put.
class FRAME_MEMORY_STREAM final : public FRAME_STREAM {
  public:
    FRAME_MEMORY_STREAM() = default;
    explicit FRAME_MEMORY_STREAM(std::string_view text) : text_(text) {}

    int Peek() override;
    int Get() override;
    void Put(std::uint8_t ch) override { written_.push_back(static_cast<char>(ch)); }
    int Flush() override { return 0; }

    const std::string& Written() const { return written_; }
    // The part of the text not taken yet.
    std::string_view Rest() const { return text_.substr(next_); }

  private:
    std::string_view text_;
    std::size_t next_ = 0;
    std::string written_;
};

// A stdio file opened and closed by the caller. With dosText every line feed put is stored as
// carriage return and line feed, the form of the data file on disk; reading needs no such mode,
// because the codec skips a carriage return wherever a line may end.
class FRAME_FILE_STREAM final : public FRAME_STREAM {
  public:
    explicit FRAME_FILE_STREAM(std::FILE* file, bool dosText = false)
        : file_(file), dosText_(dosText) {}

    int Peek() override;
    int Get() override;
    void Put(std::uint8_t ch) override;
    int Flush() override;

  private:
    std::FILE* file_;
    bool dosText_;
};
