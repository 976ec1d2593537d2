// Help files from any input: the topic scan, the reading of every topic and the expansion of its
// expressions against fields of every kind. The index must rise and stay inside the file, titles
// and bodies must keep to their forms (no line ends, no NUL, a title of at most 255 characters),
// a body without quotes must come out as it went in, and no expansion may write more than its
// expressions can give: a number is at most 40 characters, a macro's text at most 32.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/help/help_file.h"
#include "framework/help/help_macros.h"
#include "framework/help/help_text.h"

namespace {

// More topics than a short input holds, and few enough that a long one fills the index.
constexpr int INDEX_SIZE = 12;
// The longest number an expression writes: a sign, 19 digits, a point and 18 more digits.
constexpr std::size_t LONGEST_NUMBER = 40;

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "help_fuzz: %s\n", what);
        std::abort();
    }
}

// Fields of every kind the macros serve, with values of their own; none holds a double quote.
FI_LIST* Fields() {
    static FI_LIST* list = [] {
        auto* fields = new FI_LIST;
        auto* freq = new FI_INTEGER(0, nullptr, 136000000, 174000000, 6250, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, "freq", nullptr, 0, 1, 5, 3);
        freq->SetStoredValue(146012500, 0);
        freq->SetStoredValue(-2147483647 - 1, 1);
        KitListAdd(*fields, freq);
        auto* mode = new FI_ENUM(2, 1, 1, 8, nullptr, nullptr, "mode");
        mode->AddEntry(0, "Normal", 0);
        mode->AddEntry(1, "Inverted", -7);
        KitListAdd(*fields, mode);
        auto* flag = new FI_BUTT(2, 0, 0, 1, nullptr, nullptr, "flag");
        flag->AddEntry(0, "N", 0);
        flag->AddEntry(1, "Y", 1);
        KitListAdd(*fields, flag);
        auto* name = new FI_STRING("CHAN1", nullptr, nullptr, nullptr, nullptr, 40, "name");
        name->SetValue("A NAME LONGER THAN THIRTY-TWO CHARACTERS", 0);
        KitListAdd(*fields, name);
        auto* table = new FI_ROW_ARRAY("table", 0, 1, 10, 0, 3, 0);
        KitListAdd(*fields, table);
        auto* column = new FI_STRING("", nullptr, nullptr, nullptr, nullptr, 8, "table_name", table,
                                     0, 0, 4, 1, 2);
        table->columns.assign(1, column);
        KitListAdd(*fields, column);
        table->SetDefault(0);
        return fields;
    }();
    return list;
}

std::size_t Count(const std::string& text, char c) {
    std::size_t n = 0;
    for (char t : text) n += t == c ? 1 : 0;
    return n;
}

void CheckIndex(const std::vector<std::int64_t>& index, std::size_t size) {
    Require(index.size() == INDEX_SIZE + 1, "an index of another size");
    bool ended = false;
    std::int64_t last = 0;
    for (std::int64_t entry : index) {
        if (entry < 0) {
            ended = true;
            continue;
        }
        Require(!ended, "an entry after the end");
        Require(entry >= last && static_cast<std::size_t>(entry) <= size,
                "an entry out of order or outside the file");
        last = entry;
    }
}

void CheckTopic(std::FILE* file, std::int64_t start, std::int64_t next, std::size_t size) {
    std::string title;
    std::string body;
    Require(ReadHelpTopic(file, start, next, title, body) == 0, "an indexed topic is refused");
    Require(title.size() <= HELP_TITLE_LENGTH, "a title too long");
    Require(title.find_first_of("\r\n") == std::string::npos, "a line end in a title");
    Require(body.size() <= size, "a body longer than the file");
    Require(body.find_first_of(std::string("\r\t\0", 3)) == std::string::npos,
            "a CR, tab or NUL in a body");

    std::string out;
    Require(ExpandHelpText(body, out, Fields()) == 1, "the expansion answers other than 1");
    const std::size_t quotes = Count(body, '"');
    if (quotes == 0) Require(out == body, "a body without expressions changed");
    Require(out.find('"') == std::string::npos, "a quote left in the expansion");
    Require(out.size() <=
                body.size() + LONGEST_NUMBER * quotes + HELP_TEXT_RESULT_LENGTH * Count(body, '('),
            "an expansion longer than its expressions give");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::FILE* file = fmemopen(text.data(), text.size(), "rb");
    Require(file != nullptr, "fmemopen failed");
    const std::vector<std::int64_t> index = BuildTopicIndex(file, INDEX_SIZE);
    CheckIndex(index, size);
    for (int k = 0; k < INDEX_SIZE && index[k] >= 0 && index[k + 1] >= 0; ++k) {
        CheckTopic(file, index[k], index[k + 1], size);
    }
    // The whole input as one body, as the expansion sees a topic.
    std::string out;
    ExpandHelpText(text, out, Fields());
    std::fclose(file);
    return 0;
}
