#include "framework/files/ini_file.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"

static_assert(std::size(INI_KEYWORD_TABLE) == 35);

namespace {

// ReadIniValue's buffer: keywords are short, and a longer text matches none of them anyway.
constexpr int KEYWORD_TEXT_LENGTH = 64;

// Lines kept when the file is rewritten are copied whole, however long.
constexpr std::size_t WHOLE_LINE = SIZE_MAX;

void CopyBounded(char* buffer, int length, const std::string& text) {
    const std::size_t size = std::min(text.size(), static_cast<std::size_t>(length - 1));
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

// The characters of KEY = "" around the value.
std::size_t FrameSize(const char* key) {
    return std::strlen(key) + 5;
}

// Where the key ends on the line, or npos when the line is not the key's.
std::size_t KeyEnd(const std::string& line, const char* key) {
    const std::size_t start = line.find_first_not_of(" \t");
    const std::size_t keyLength = std::strlen(key);
    if (start == std::string::npos || line.size() - start < keyLength) return std::string::npos;
    if (strncasecmp(line.c_str() + start, key, keyLength) != 0) return std::string::npos;
    return start + keyLength;
}

// The value as it can be stored on one line and read back: a line end or 0x1A in it would
// split the line or end the file there, losing every line after it, and a value too long for the
// line is cut before its closing quote, so that writing it again finds it unchanged.
std::string StorableValue(const char* key, const char* value, int length) {
    std::string text(value, strnlen(value, static_cast<std::size_t>(length - 1)));
    const std::size_t end = text.find_first_of("\r\n\x1A");
    if (end != std::string::npos) text.resize(end);
    const std::size_t room = INI_MAX_LINE - std::min<std::size_t>(INI_MAX_LINE, FrameSize(key));
    if (text.size() > room) text.resize(room);
    return text;
}

std::string CutValue(const std::string& value, int length) {
    return value.substr(0, static_cast<std::size_t>(length - 1));
}

}  // namespace

int IniFindKey(std::FILE* file, const char* key, std::string& value, bool& quoted) {
    value.clear();
    quoted = false;
    std::string line;
    for (int index = 0; DosReadTextLine(file, line, INI_MAX_LINE) == 0; ++index) {
        const std::size_t keyEnd = KeyEnd(line, key);
        if (keyEnd == std::string::npos) continue;
        const std::size_t open = line.find('"', keyEnd);
        if (open != std::string::npos) {
            quoted = true;
            const std::size_t close = line.find('"', open + 1);
            value = line.substr(open + 1, close == std::string::npos ? close : close - open - 1);
        }
        return index;
    }
    return -1;
}

std::string IniLine(const char* key, const std::string& value) {
    std::string line = std::string(key) + " = \"" + value + "\"";
    if (line.size() > INI_MAX_LINE) line.resize(INI_MAX_LINE);
    return line;
}

int IniCopyWithLine(std::FILE* in, std::FILE* out, int index, const std::string& line) {
    bool placed = false;
    std::string kept;
    for (int i = 0; in != nullptr && DosReadTextLine(in, kept, WHOLE_LINE) == 0; ++i) {
        const bool replaced = i == index;
        if (DosWriteTextLine(out, replaced ? line : kept) != 0) return -1;
        placed = placed || replaced;
    }
    if (!placed && DosWriteTextLine(out, line) != 0) return -1;
    return 0;
}

int ReadIniString(const char* key, char* buffer, int length, const char* defaultText) {
    if (length <= 0 || buffer == nullptr || key == nullptr) return -1;
    CopyBounded(buffer, length, defaultText != nullptr ? defaultText : "");
    std::FILE* file = DosOpenRegularStream(DosSettingsPath(), "rb");
    if (file == nullptr) return -1;
    std::string value;
    bool quoted = false;
    const int index = IniFindKey(file, key, value, quoted);
    std::fclose(file);
    if (quoted) CopyBounded(buffer, length, value);
    return index;
}

int ReadIniValue(const char* key, std::int16_t& number, std::int16_t defaultNumber) {
    number = defaultNumber;
    char text[KEYWORD_TEXT_LENGTH];
    const int index = ReadIniString(key, text, sizeof text, "");
    for (const INI_KEYWORD& row : INI_KEYWORD_TABLE) {
        if (std::strcmp(row.text, text) == 0) {
            number = row.number;
            break;
        }
    }
    return index;
}

int WriteIniString(const char* key, const char* value, int length, const char* defaultText) {
    if (key == nullptr || value == nullptr || length <= 0) return -1;
    const std::string text = StorableValue(key, value, length);
    if (defaultText != nullptr && text == CutValue(defaultText, length)) return 0;

    const std::string path = DosSettingsPath();
    std::FILE* in = DosOpenRegularStream(path, "rb");
    if (in == nullptr && errno != ENOENT) return -1;  // there, but unreadable: keep it
    int index = -1;
    if (in != nullptr) {
        std::string current;
        bool quoted = false;
        index = IniFindKey(in, key, current, quoted);
        if (quoted && CutValue(current, length) == text) {
            std::fclose(in);
            return 0;  // untouched, time stamp included
        }
        std::rewind(in);
    }

    std::string tempPath;
    std::FILE* out = DosCreateReplacement(path, tempPath);
    if (out == nullptr) {
        if (in != nullptr) std::fclose(in);
        return -1;
    }
    const int copied = IniCopyWithLine(in, out, index, IniLine(key, text));
    const bool readFault = in != nullptr && std::ferror(in) != 0;
    if (in != nullptr) std::fclose(in);
    if (copied != 0 || readFault) {
        DosAbandonReplacement(out, tempPath);
        return -1;
    }
    return DosCommitReplacement(out, tempPath, path);
}
