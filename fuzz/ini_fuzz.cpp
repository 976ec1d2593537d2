// Settings files as they may be found on disk. Finding a key must stay inside its line; a
// rewrite must put the new value where a read finds it, keep every other line as it was, and
// be its own normal form (rewriting the rewritten file changes nothing).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/files/ini_file.h"
#include "platform/dos/dos_file.h"

namespace {

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "ini_fuzz: %s\n", what);
        std::abort();
    }
}

// A stream over the text, or null for an empty one (no file).
std::FILE* Open(const std::string& text) {
    if (text.empty()) return nullptr;
    std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    Require(file != nullptr, "fmemopen failed");
    return file;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::FILE* file = Open(text);
    if (file == nullptr) return lines;
    std::string line;
    while (DosReadTextLine(file, line, SIZE_MAX) == 0) lines.push_back(line);
    std::fclose(file);
    return lines;
}

int Find(const std::string& text, const char* key, std::string& value, bool& quoted) {
    std::FILE* file = Open(text);
    if (file == nullptr) return -1;
    const int index = IniFindKey(file, key, value, quoted);
    std::fclose(file);
    return index;
}

std::string Rewrite(const std::string& text, int index, const std::string& line) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    Require(out != nullptr, "open_memstream failed");
    std::FILE* in = Open(text);
    Require(IniCopyWithLine(in, out, index, line) == 0, "a rewrite failed in memory");
    if (in != nullptr) std::fclose(in);
    std::fclose(out);
    std::string written(buffer, size);
    std::free(buffer);
    return written;
}

void CheckKey(const std::string& text, const char* key, const std::string& newValue) {
    std::string value;
    bool quoted = false;
    const int index = Find(text, key, value, quoted);
    Require(value.size() < INI_MAX_LINE, "a value longer than its line");
    Require(quoted || value.empty(), "a value without a quote");

    const std::vector<std::string> before = Lines(text);
    const std::string rewritten = Rewrite(text, index, IniLine(key, newValue));
    const std::vector<std::string> after = Lines(rewritten);
    const std::size_t at = index >= 0 ? static_cast<std::size_t>(index) : before.size();
    Require(after.size() == (index >= 0 ? before.size() : before.size() + 1), "lines lost");
    for (std::size_t i = 0; i < before.size(); ++i) {
        Require(i == at || after[i] == before[i], "a line of another key changed");
    }
    std::string back;
    Require(Find(rewritten, key, back, quoted) == static_cast<int>(at) && quoted,
            "the written key is found elsewhere");
    Require(back == newValue, "the written value reads back different");
    Require(Rewrite(rewritten, static_cast<int>(at), IniLine(key, newValue)) == rewritten,
            "a rewritten file is not its own normal form");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckKey(text, "COMPORT", "COM2");
    CheckKey(text, "FILEPATH", "c:\\radio files\\");
    CheckKey(text, "FILEEXT", "");
    return 0;
}
