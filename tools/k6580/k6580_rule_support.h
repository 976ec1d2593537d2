// What the K6580 field rules and codecs share beyond the framework's rule steps (fi_rules.h, here
// for every includer): the messages and the character and status tests several pages apply.
// Plain functions over the texts; they own nothing.
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/fields/fi_rules.h"

// ---- Shared by the rules of the keys, the symbols, the groups and the presets ------------------
inline constexpr const char* SELCALL_NOT_INCLUDED_MESSAGE =
    "ERROR! SELCALL may only be selected when it has been included in the Specifications form.";
inline constexpr const char* DTMF_NOT_INCLUDED_MESSAGE =
    "ERROR! DTMF may only be selected when it has been included in the Specifications form.";
inline constexpr const char* DTMF_SEQUENCE_MESSAGE =
    "ERROR! DTMF signalling sequences may only include '0' - '9', 'A', 'B', 'C', 'D', '*' and '#'";

// The characters a DTMF sequence may hold.
inline bool IsDtmfSequence(const char* text) {
    return text[std::strspn(text, "0123456789ABCD*#")] == '\0';
}

// A status to set: "N" for none, "0" while there are status digits, else a value of its leading
// digits from 1 to one less than maxStatus (trailing characters are not looked at).
inline bool IsStatusText(const char* text, std::int32_t maxStatus) {
    if (std::strcmp(text, "N") == 0) return true;
    if (std::strcmp(text, "0") == 0 && maxStatus != 0) return true;
    std::int32_t value = 0;
    for (; *text >= '0' && *text <= '9' && value < maxStatus; ++text)
        value = value * 10 + (*text - '0');
    return value >= 1 && value <= maxStatus - 1;
}

// Texts the radio holds blank-padded are the same when they differ only in trailing blanks.
inline bool SameText(const char* a, const char* b) {
    std::size_t n = std::strlen(a);
    std::size_t m = std::strlen(b);
    while (n > 0 && a[n - 1] == ' ') --n;
    while (m > 0 && b[m - 1] == ' ') --m;
    return n == m && std::strncmp(a, b, n) == 0;
}

// Besides the letters and digits, what a channel or group name may hold.
inline constexpr const char* NAME_SIGNS = " +-*/\\<>#$%&()',.:;=?!@\"";

// Every character a letter, a digit or one of `others`.
inline bool HasOnlyCharacters(const char* text, const char* others) {
    for (; *text != '\0'; ++text) {
        const char c = *text;
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) continue;
        if (std::strchr(others, c) == nullptr) return false;
    }
    return true;
}
