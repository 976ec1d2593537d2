/*
 * Turns call strings into 4-bit codes and back, two codes to a byte. Each pack or unpack call
 * builds a short-lived writer or reader from the place kept in the item, moves it over one string
 * and stores the new place back. The calls therefore have to come in mode order, beginning with
 * mode 1, and the bytes written must be zero beforehand, because codes are ORed in.
 */
#include "tools/trunked/trunked_call_strings.h"

#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr int STAR = 10;
constexpr int HASH = 11;
// Modes of the item 114 stream.
constexpr int FIRST_STRING = 1;
constexpr int LAST_STRING = 4;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

std::int16_t CheckCallStringChars(const char* text) {
    for (const char* ch = text; ch != nullptr && *ch != '\0'; ++ch)
        if (!IsDigit(*ch) && *ch != '*' && *ch != '#') return -1;
    return 0;
}

int CallDigitCode(char ch) {
    if (IsDigit(ch)) return ch - '0';
    return ch == '#' ? HASH : STAR;
}

char CallDigitChar(int code) {
    if (code >= 0 && code <= 9) return static_cast<char>('0' + code);
    if (code == HASH) return '#';
    if (code == CALL_STRING_END) return '\0';
    return '*';
}

void PutPackedDigits(RADIO_ITEM* item, int position, int high, int low) {
    item->OrData(position, static_cast<std::uint8_t>(((high & 0x0F) << 4) | (low & 0x0F)));
    item->cursor = static_cast<std::uint16_t>(position);
}

CALL_DIGIT_WRITER::CALL_DIGIT_WRITER(RADIO_ITEM& item, int position, bool highWaiting)
    : item_(item), position_(position), highWaiting_(highWaiting) {}

// A waiting high half is ORed into its byte at once, so the stream survives between entries;
// completing the byte ORs the same half again.
void CALL_DIGIT_WRITER::Put(int code) {
    if (!highWaiting_) {
        item_.OrData(position_, static_cast<std::uint8_t>((code & 0x0F) << 4));
        highWaiting_ = true;
        return;
    }
    // With 1 waiting the byte is 0x10, and Put(2) makes it 0x12. The high half is read back from
    // the item because the writer does not hold it, so a writer built for the next string can
    // complete it too.
    PutPackedDigits(&item_, position_, ItemByte(item_, position_) >> 4, code);
    ++position_;
    highWaiting_ = false;
}

void CALL_DIGIT_WRITER::Finish() {
    if (highWaiting_) Put(CALL_STRING_END);
}

CALL_DIGIT_READER::CALL_DIGIT_READER(const RADIO_ITEM& item, int position, bool lowNext)
    : item_(item), position_(position), lowNext_(lowNext) {}

int CALL_DIGIT_READER::Next() {
    // The place does not move here, so further calls at the end give -1 again.
    if (position_ < 0 || position_ >= item_.GetSize()) return -1;
    const int byte = item_.GetBuffer()[position_];
    if (!lowNext_) {
        lowNext_ = true;
        return byte >> 4;
    }
    lowNext_ = false;
    ++position_;
    return byte & 0x0F;
}

void PackCallString(const char* text, RADIO_ITEM* item, int mode) {
    const bool restart = mode == FIRST_STRING;
    CALL_DIGIT_WRITER writer(*item, restart ? 0 : item->packedBytes,
                             restart ? false : item->halfByte != 0);
    for (const char* ch = text; ch != nullptr && *ch != '\0'; ++ch) writer.Put(CallDigitCode(*ch));
    // After "12" in mode 1 the bytes are 0x12 0xF0: one byte complete, a half waiting. A following
    // "3" turns the second into 0xF3, and its own end code waits in the third.
    writer.Put(CALL_STRING_END);
    if (mode == LAST_STRING && writer.HighWaiting()) writer.Put(CALL_STRING_END);
    item->packedBytes = static_cast<std::uint16_t>(writer.Position());
    item->halfByte = writer.HighWaiting() ? 1 : 0;
    // Set last, because completing a byte in Put leaves the cursor on that byte and not behind it.
    item->cursor = static_cast<std::uint16_t>(writer.Position() + item->halfByte);
}

std::string UnpackCallString(RADIO_ITEM* item, int mode) {
    const bool restart = mode == FIRST_STRING;
    CALL_DIGIT_READER reader(*item, restart ? 0 : item->packedBytes,
                             restart ? false : item->halfByte != 0);
    std::string text;
    for (int code = reader.Next(); code >= 0 && code != CALL_STRING_END; code = reader.Next())
        if (static_cast<int>(text.size()) < CALL_STRING_LENGTH) text += CallDigitChar(code);
    item->packedBytes = static_cast<std::uint16_t>(reader.Position());
    item->halfByte = reader.LowNext() ? 1 : 0;
    item->cursor = item->packedBytes;
    return text;
}
