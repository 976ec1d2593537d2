// Small steps the K6580 field rules and codecs share: the reasons on which a rule validates,
// turning a field's text to upper case in place, refusing an edit with its message, and the
// character and status tests several pages apply. Plain functions over the field items and
// texts; they own nothing.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"

// The reasons on which a rule validates its field: the focus left it, Enter or a press, a
// validation pass. Entering a field (SYS_CURRENT) is not among them.
inline bool IsValidatingReason(std::int16_t reason) {
    return reason == SYS_NON_CURRENT || reason == EVT_SELECT || reason == CMD_VALIDATE;
}

// Text rules check the text as the radio holds it: in capitals, changed in the field itself.
inline void UpperCaseInPlace(char* text) {
    for (; *text != '\0'; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// Cell 0's text turned to upper case in its own storage, and that text.
inline char* UpperCaseField(FI_STRING* field) {
    char* text = field->GetValue(0);
    UpperCaseInPlace(text);
    return text;
}

// Posts the message on the field and answers -1, so that the old value comes back.
inline std::int16_t RefuseEdit(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
    return -1;
}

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
