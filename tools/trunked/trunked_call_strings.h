// Call strings of kprog60t: the dial digits of the preset calls, the function keys, the emergency
// call and the data despatcher, as the radio stores them: one 4-bit code a character, two to a
// byte, high half first, each string ended by the code 15. The character rule and the packing
// that the preset and the miscellaneous-controls codecs share; plain functions over radio items.
#pragma once

#include <cstdint>
#include <string>

class RADIO_ITEM;

// The longest call string a field holds.
inline constexpr int CALL_STRING_LENGTH = 31;
// The code that ends a string (and pads a lone high half).
inline constexpr int CALL_STRING_END = 15;

// 0, or -1 at the first character that is neither "0" .. "9", "*" nor "#"; "" gives 0.
std::int16_t CheckCallStringChars(const char* text);

// "0" .. "9" are 0 .. 9, "#" is 11; every other character codes as 10 ("*").
int CallDigitCode(char ch);
// The character of a code: 0 .. 9 the digits, 11 "#", 10 and 12 to 14 "*"; 15 (the end) gives 0.
char CallDigitChar(int code);

// ORs high x 16 + low into the byte at the position and sets the cursor there.
void PutPackedDigits(RADIO_ITEM* item, int position, int high, int low);

// One stream of codes into an item from byte 0: each code completes a byte or waits as the high
// half of the next. Finish completes a lone high half with 15.
class CALL_DIGIT_WRITER {
  public:
    explicit CALL_DIGIT_WRITER(RADIO_ITEM& item, int position = 0, bool highWaiting = false);
    void Put(int code);
    void Finish();
    // Bytes the stream has completed; a waiting high half lies in the byte after them.
    int Position() const { return position_; }
    bool HighWaiting() const { return highWaiting_; }

  private:
    RADIO_ITEM& item_;
    int position_;
    bool highWaiting_;
};

// The codes of an item from byte 0, high half first; Next gives -1 at the item's end.
class CALL_DIGIT_READER {
  public:
    explicit CALL_DIGIT_READER(const RADIO_ITEM& item, int position = 0, bool lowNext = false);
    int Next();
    int Position() const { return position_; }
    bool LowNext() const { return lowNext_; }

  private:
    const RADIO_ITEM& item_;
    int position_;
    bool lowNext_;
};

// The four call strings of item 114 as one stream, in the order of their map entries: mode 1
// starts the stream at byte 0, modes 2 and 3 go on where the last call stopped, and mode 4 ends
// it. Each string is followed by the code 15; where a string ends on a completed byte the code 15
// waits as the next high half, and after the fourth string it becomes the byte 0xFF. The stream's
// place is kept in the item (packedBytes and halfByte) between the entries, and the cursor covers
// a waiting high half, so that the map list keeps that byte when it sizes the item between them.
void PackCallString(const char* text, RADIO_ITEM* item, int mode);

// The next string of the stream: mode 1 starts at byte 0, the other modes go on where the last
// call stopped. Codes are read high half first up to the code 15 or the item's end; a string of
// more codes than a field holds keeps its first 31 characters and the rest up to its end code is
// skipped, so the next string starts in its place.
std::string UnpackCallString(RADIO_ITEM* item, int mode);
