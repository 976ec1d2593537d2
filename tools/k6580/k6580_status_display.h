// The K6580 page "Status Display": one 8-character message per status number below
// maxStatusDigit, sent in item 18 while SELCALL is fitted. The rows follow the status count
// (UpdateStatusDisplayRows); the numbers are their row's index and stay greyed. Callbacks of the
// field table and the item map; they own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

inline constexpr int STATUS_RECORD_SIZE = 8;

// Numbers every row in use by its index and gives the new row's (0 without rows).
std::int32_t DefaultStatDispNo();
// "STATUS" and the rows in use less one (0 without rows).
char* DefaultStatDispMsg(char* buffer);
// Notify: entering or validating numbers the rows by their index; the message is in capitals,
// digits, the blank and "*+-/\\<>", and no other status's.
std::int16_t CheckStatDispMsg(std::int16_t reason);

// Item 18: the messages of the rows in use, blank-padded to 8; left out without SELCALL.
std::int16_t EncodeStatusMessages(FI_ITEM* field, RADIO_ITEM* item, int row);
// Not read without SELCALL. Whole records only, into the rows the status count made: a damaged
// item's records past them are left out, and a row it has no record for is named after its
// number.
void DecodeStatusMessages(RADIO_ITEM* item, FI_ITEM* field, int row);
