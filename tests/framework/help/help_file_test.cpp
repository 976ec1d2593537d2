/*
 * Checks how a help file is cut into topics and how one topic is read back. A text is put behind a
 * stdio stream, BuildTopicIndex turns it into file offsets, and ReadHelpTopic takes two
 * neighbouring offsets to fetch a title and a body. The index therefore has to be built first,
 * from the same stream. An entry of -1 marks an unused place.
 */
#include "framework/help/help_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A stream over the text, as the help system reads its file.
class MEMORY_FILE {
  public:
    // The stream reads from the bytes of text_, so this copy has to outlive it; the destructor
    // closes the file before text_ goes.
    explicit MEMORY_FILE(const std::string& text) : text_(text) {
        file_ = fmemopen(text_.data(), text_.size(), "rb");
    }
    ~MEMORY_FILE() {
        if (file_ != nullptr) std::fclose(file_);
    }
    std::FILE* get() const { return file_; }

  private:
    std::string text_;
    std::FILE* file_ = nullptr;
};

// indexSize is a number of topics; index has one entry more, so that the last topic also has an
// end.
struct INDEX_CASE {
    const char* name;
    std::string text;
    int indexSize;
    std::vector<std::int64_t> index;
};

TEST(BuildTopicIndex, OneEntryPerSeparatorAndTheEndAfterTheLast) {
    // In the first case the separators end at 8, 20 and 29. The text is 29 bytes long, so 29 comes
    // again as the end, and the fifth entry stays -1.
    const INDEX_CASE cases[] = {
        {"two topics and a final separator",
         "intro---A\r\nbody\r\n---B\r\nx\r\n---",
         4,
         {8, 20, 29, 29, -1}},
        {"line feeds only", "---A\nb\n---B\n---", 4, {3, 10, 15, 15, -1}},
        {"four dashes: the fourth starts the title", "----x", 2, {3, 5, -1}},
        {"six dashes are two separators", "------", 3, {3, 6, 6, -1}},
        {"a broken separator is text", "--x-a---T", 2, {8, 9, -1}},
        {"no separator: only the end", "abc", 2, {3, -1, -1}},
        {"no file", "", 2, {-1, -1, -1}},
        {"0x1A ends the file", "---a\x1a---b", 2, {3, 4, -1}},
        {"more topics than the index: the next one closes the last",
         "---a---b---c---d",
         2,
         {3, 7, 11}},
    };
    for (const INDEX_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const MEMORY_FILE file(c.text);
        EXPECT_EQ(BuildTopicIndex(c.text.empty() ? nullptr : file.get(), c.indexSize), c.index);
    }
}

struct TOPIC_CASE {
    const char* name;
    std::string text;
    std::string title;
    std::string body;
};

// Reads topic 1 of the text.
TEST(ReadHelpTopic, TheTitleLineAndTheBodyUpToTheNextSeparator) {
    // A body ends three characters before the next entry, the length of a separator. Without a
    // final separator the entries are 3 and 11, so the body runs from 5 to 8 and only abc is left.
    const TOPIC_CASE cases[] = {
        {"CR LF lines", "---Radio Type\r\nOne\r\ntwo.\r\n---", "Radio Type", "One two. "},
        {"LF lines read alike", "---Radio Type\nOne\ntwo.\n---", "Radio Type", "One two. "},
        {"a backslash breaks the line", "---T\r\nOne\\two\r\n---", "T", "One\ntwo "},
        {"tabs become blanks, NULs go", std::string("---T\nA\tB\0C\n---", 14), "T", "A BC "},
        {"a lone CR is a blank, and no title keeps one", "---T\rU\r\nA\rB\n---", "TU", "A B "},
        {"no final separator: the last 3 characters are lost", "---T\nabcdef", "T", "abc"},
        {"the body stops at the next topic", "---T\nabc\n---U\nxyz\n---", "T", "abc "},
        {"0x1A ends the file", "---T\nabcdef---\x1agarbage", "T", "abcdef"},
        {"a separator in the title line leaves an empty body", "---T---U\nabc", "T---U", ""},
    };
    for (const TOPIC_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const MEMORY_FILE file(c.text);
        const std::vector<std::int64_t> index = BuildTopicIndex(file.get(), 4);
        // Old contents show that both strings are replaced, not appended to, even by an empty
        // body.
        std::string title = "old";
        std::string body = "old";
        EXPECT_EQ(ReadHelpTopic(file.get(), index[0], index[1], title, body), 0);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(body, c.body);
    }
}

// The 45 characters past the limit are dropped and do not spill into the body.
TEST(ReadHelpTopic, ATitleKeepsItsFirst255Characters) {
    const std::string longTitle(300, 'T');
    const MEMORY_FILE file("---" + longTitle + "\r\nbody\r\n---");
    const std::vector<std::int64_t> index = BuildTopicIndex(file.get(), 2);
    std::string title;
    std::string body;
    ASSERT_EQ(ReadHelpTopic(file.get(), index[0], index[1], title, body), 0);
    EXPECT_EQ(title, std::string(255, 'T'));
    EXPECT_EQ(body, "body ");
}

// The entries of this text are 3 and 12; -1 on either side, or no stream, is refused.
TEST(ReadHelpTopic, EntriesThatAreNoTopicAreRefused) {
    const MEMORY_FILE file("---T\nabc\n---");
    std::string title;
    std::string body;
    EXPECT_EQ(ReadHelpTopic(file.get(), 3, -1, title, body), -1);
    EXPECT_EQ(ReadHelpTopic(file.get(), -1, 3, title, body), -1);
    EXPECT_EQ(ReadHelpTopic(nullptr, 3, 12, title, body), -1);
}

}  // namespace
