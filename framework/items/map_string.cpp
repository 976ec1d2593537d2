#include "framework/items/map_string.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "framework/fields/fi_item.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"

namespace {

constexpr int PACKED_END = 0xF;
constexpr char BLANK = ' ';

// Coding 3 keeps digits as their values and these characters and letters as themselves.
bool IsDigitCodingSign(char ch) {
    return std::strchr("*><-+/\\", ch) != nullptr && ch != '\0';
}

// A text character as a packed half, or -1 when the coding drops it.
int PackedHalf(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch == '*') return 0xA;
    if (ch == '#') return 0xB;
    return -1;
}

// A half read back as its character, or 0 for the halves no text holds (dropped).
char PackedCharacter(int half) {
    if (half <= 9) return static_cast<char>('0' + half);
    if (half == 0xA) return '*';
    if (half == 0xB) return '#';
    return '\0';
}

FI_STRING* StringField(FI_ITEM& field) {
    return field.HasFlags(FI_KIND_STRING) ? &static_cast<FI_STRING&>(field) : nullptr;
}

// Halves a text takes packed: its kept characters and its end.
int PackedHalves(const char* text) {
    int halves = 1;
    for (const char* ch = text; *ch != '\0'; ++ch) {
        if (PackedHalf(*ch) >= 0) ++halves;
    }
    return halves;
}

// The packed stream of one item: where the next half goes or comes from. It runs on across the
// cells, rows and entries of the item through the item's packedBytes (bytes the stream holds)
// and halfByte (the last of them has its low half free).
class PACKED_STREAM {
  public:
    explicit PACKED_STREAM(RADIO_ITEM& item)
        : item_(item),
          byte_(item.halfByte != 0 ? item.packedBytes - 1 : item.packedBytes),
          low_(item.halfByte != 0) {}

    // A free low half holds 0xF while it waits; it is cleared before the next half goes in.
    void Put(int half) {
        std::uint8_t* data = item_.GetBuffer();
        if (!low_) {
            data[byte_] = static_cast<std::uint8_t>(half << 4);
        } else {
            data[byte_] = static_cast<std::uint8_t>((data[byte_] & 0xF0) | half);
            ++byte_;
        }
        low_ = !low_;
    }
    // -1 when the item has no more halves.
    int Get() {
        if (byte_ >= item_.GetSize()) return -1;
        const int data = item_.GetBuffer()[byte_];
        if (!low_) {
            low_ = true;
            return data >> 4;
        }
        low_ = false;
        ++byte_;
        return data & 0x0F;
    }
    // The next half is the low half of the item's last byte.
    bool AtLastLowHalf() const { return low_ && byte_ == item_.GetSize() - 1; }
    // The half read last was a high one.
    bool InLowHalf() const { return low_; }
    // Pads a free low half with 0xF and leaves the position in the item.
    void EndWrite() {
        if (low_) item_.GetBuffer()[byte_] |= PACKED_END;
        Leave();
    }
    void Leave() {
        item_.halfByte = low_ ? 1 : 0;
        item_.packedBytes = static_cast<std::uint16_t>(low_ ? byte_ + 1 : byte_);
        item_.cursor = item_.packedBytes;
    }

  private:
    RADIO_ITEM& item_;
    int byte_;
    bool low_;
};

}  // namespace

MAP_STRING::MAP_STRING(int itemNumber, int coding, int bytesPerValue, int startByte, int maxLength,
                       FI_ITEM* field, int flags, MAP_DECODE_CALLBACK decodeCallback,
                       MAP_ENCODE_CALLBACK encodeCallback, FI_ROW_ARRAY* rowArray, int sizeItem,
                       int sizeByte)
    : MAP_ENTRY(itemNumber, bytesPerValue, field, flags, decodeCallback, encodeCallback, rowArray,
                sizeItem, sizeByte),
      coding(static_cast<std::uint8_t>(coding)),
      startByte(static_cast<std::uint8_t>(startByte)),
      maxLength(static_cast<std::uint8_t>(maxLength)) {}

int MAP_STRING::SlotRoom(int limit) const {
    return std::max(0, std::min(limit, bytesPerValue - startByte));
}

void MAP_STRING::Encode(RADIO_ITEM& item, FI_ITEM& field, int row) {
    FI_STRING* strings = StringField(field);
    const int shown = field.GetShownCount(row);
    if (coding == MAP_CODING_PACKED && strings != nullptr) {
        // Room for the row's texts, also when a callback writes them.
        int halves = 0;
        for (int i = 0; i < shown; ++i) {
            halves += PackedHalves(strings->GetValue(i + field.cellsPerRow * row));
        }
        item.Grow(item.packedBytes + (halves + 1) / 2);
    }
    if (EncodeByCallback(item, field, row)) return;
    if (strings == nullptr || coding == MAP_CODING_CALLBACKS) return;
    if (coding == MAP_CODING_PACKED) {
        EncodePacked(item, field, row);
        return;
    }
    for (int i = 0; i < shown; ++i) {
        EncodeSlot(item, strings->GetValue(i + field.cellsPerRow * row), strings->MaxLength());
        item.cursor = static_cast<std::uint16_t>(item.cursor + bytesPerValue);
    }
}

// Codings 1 to 3 into the slot at the cursor, never past it.
void MAP_STRING::EncodeSlot(RADIO_ITEM& item, const char* text, int fieldLength) const {
    const int base = item.cursor + startByte;
    if (coding == MAP_CODING_NUL_TEXT) {
        const int room = SlotRoom(maxLength + 1);
        if (room == 0) return;
        const int length = std::min(static_cast<int>(std::strlen(text)), room - 1);
        for (int k = 0; k < length; ++k) item.SetData(base + k, static_cast<std::uint8_t>(text[k]));
        item.SetData(base + length, 0);
        return;
    }
    const int room = SlotRoom(std::min(fieldLength, maxLength + 1));
    int k = 0;
    for (const char* ch = text; *ch != '\0' && k < room; ++ch) {
        if (coding == MAP_CODING_BLANKED) {
            item.SetData(base + k++, static_cast<std::uint8_t>(*ch));
        } else if (*ch >= '0' && *ch <= '9') {
            item.SetData(base + k++, static_cast<std::uint8_t>(*ch - '0'));
        } else if (std::isalpha(static_cast<unsigned char>(*ch)) || IsDigitCodingSign(*ch)) {
            item.SetData(base + k++, static_cast<std::uint8_t>(*ch));
        }
    }
    while (k < room) item.SetData(base + k++, BLANK);
}

void MAP_STRING::EncodePacked(RADIO_ITEM& item, FI_ITEM& field, int row) const {
    auto& strings = static_cast<FI_STRING&>(field);
    PACKED_STREAM stream(item);
    const int shown = field.GetShownCount(row);
    for (int i = 0; i < shown; ++i) {
        for (const char* ch = strings.GetValue(i + field.cellsPerRow * row); *ch != '\0'; ++ch) {
            const int half = PackedHalf(*ch);
            if (half >= 0) stream.Put(half);
        }
        stream.Put(PACKED_END);
    }
    stream.EndWrite();
}

void MAP_STRING::Decode(RADIO_ITEM& item, FI_ITEM& field, int count, int row) {
    ShowCount(field, count);
    if (decodeCallback != nullptr) {
        decodeCallback(&item, &field, row);
        return;
    }
    FI_STRING* strings = StringField(field);
    if (strings == nullptr || coding == MAP_CODING_CALLBACKS) return;
    int texts = 0;
    if (coding == MAP_CODING_PACKED) {
        texts = DecodePacked(item, field, row);
    } else {
        const int shown = field.GetShownCount(row);
        std::string text;
        for (; texts < shown; ++texts) {
            if (!DecodeSlot(item, strings->MaxLength(), text)) break;
            strings->SetValue(text.c_str(), texts + field.cellsPerRow * row);
            item.cursor = static_cast<std::uint16_t>(item.cursor + bytesPerValue);
        }
        if (coding == MAP_CODING_BLANKED) return;
    }
    field.SetShownCount(texts, row);
}

// Reads within the item only: a slot cut off by the item's end gives what it holds, and no
// text is ever longer than the field takes.
bool MAP_STRING::DecodeSlot(const RADIO_ITEM& item, int fieldLength, std::string& text) const {
    text.clear();
    if (item.cursor >= item.GetSize()) return false;
    const int base = item.cursor + startByte;
    const int limit = std::min(SlotRoom(std::min(fieldLength, static_cast<int>(maxLength))),
                               std::max(0, item.GetSize() - base));
    const std::uint8_t* data = item.GetBuffer() + (limit > 0 ? base : 0);
    for (int k = 0; k < limit; ++k) {
        const std::uint8_t byte = data[k];
        if (coding == MAP_CODING_NUL_TEXT && byte == 0) break;
        if (coding == MAP_CODING_DIGITS && byte <= 9) {
            text += static_cast<char>('0' + byte);
        } else if (byte != 0) {
            text += static_cast<char>(byte);
        }
    }
    return true;
}

// Texts up to the row's cells or the item's end; a text without its end is damaged and dropped.
// The 0xF in the low half of the item's last byte after a text that ended in its high half is
// the pad, not an empty text.
int MAP_STRING::DecodePacked(RADIO_ITEM& item, FI_ITEM& field, int row) const {
    auto& strings = static_cast<FI_STRING&>(field);
    PACKED_STREAM stream(item);
    int texts = 0;
    std::string text;
    bool endedHigh = false;
    while (texts < field.cellsPerRow) {
        const bool padding = endedHigh && stream.AtLastLowHalf();
        const int half = stream.Get();
        if (half < 0) break;
        endedHigh = false;
        if (half == PACKED_END) {
            if (padding) break;
            strings.SetValue(text.c_str(), texts + field.cellsPerRow * row);
            ++texts;
            text.clear();
            endedHigh = stream.InLowHalf();
            continue;
        }
        const char ch = PackedCharacter(half);
        if (ch != '\0' && static_cast<int>(text.size()) < strings.MaxLength()) text += ch;
    }
    stream.Leave();
    return texts;
}
