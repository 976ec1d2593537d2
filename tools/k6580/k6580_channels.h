// The rules of the K6580 channel pages, "Channels (I)" (row array chan1) and "Channels (II)"
// (chan2): the ID and name defaults, the frequency bounds, the checks of the twelve columns and
// the birdie test. Every page-1 callback has a page-2 twin working on the chan2 columns and rows;
// both are one function over the page's row of k6580ChannelPages. Callbacks of the field table;
// they own nothing.
#pragma once

#include <cstdint>

#include "tools/k6580/k6580_field_table.h"

// One channel page: its array, its columns, and what its twins do differently.
struct K6580_CHANNEL_PAGE {
    FI_ROW_ARRAY** array;
    FI_STRING** chanId;
    FI_STRING** chanName;
    FI_INTEGER** rxFreq;
    FI_INTEGER** txFreq;
    FI_STRING** ctcssDcsRx;
    FI_STRING** ctcssDcsTx;
    FI_INTEGER** txCodeNum;
    FI_STRING** repNum;
    FI_STRING** txPower;
    FI_STRING** squelchSetting;
    FI_STRING** bandWidth;
    FI_BUTT** birdie;
    // Page 2 may have no channel at all; its name default then has no ID to go by.
    bool mayBeEmpty;
    // The message for a receive DCS code of three octal digits that is not in the code list.
    const char* unlistedDcsRxMessage;
    // Page 1 takes a lower-case "n" as "N"; page 2 refuses it.
    bool repNumToUpperCase;
    // The channel records of the page carry the page-2 bit.
    bool pageTwoRecords;
};

inline constexpr int K6580_CHANNEL_PAGE_COUNT = 2;
// Page 1, then page 2: the order of the channel positions and of the records of item 11.
extern const K6580_CHANNEL_PAGE k6580ChannelPages[K6580_CHANNEL_PAGE_COUNT];

// ---- Defaults (text providers: the buffer holds the column's textSize bytes) ----
// The lowest free ID, taken as a channel ID. Every call takes one: a reset of the array asks
// once per cell, and the registry count then differs until the next refresh rebuilds it.
char* DefaultChan1ChanId(char* buffer);
char* DefaultChan2ChanId(char* buffer);
// "CHAN" and the ID of row r + 1 while more than one row is in use (a row inserted below the
// current row r, whose ID cell took its default first), else of row 0; page 2 gives "CHAN0"
// while it has no row in use.
char* DefaultChan1ChanName(char* buffer);
char* DefaultChan2ChanName(char* buffer);

// ---- Frequency bounds (Hz): 10 MHz beyond the band of the radio type; the 400-440 MHz type
// receives up to 450 MHz ----
std::int32_t MinChan1RxFreq();
std::int32_t MaxChan1RxFreq();
std::int32_t MinChan1TxFreq();
std::int32_t MaxChan1TxFreq();
std::int32_t MinChan2RxFreq();
std::int32_t MaxChan2RxFreq();
std::int32_t MinChan2TxFreq();
std::int32_t MaxChan2TxFreq();

// ---- Column rules, on the page's current row ----
// Notify: entering the cell notes its ID and greys the SELCALL cells unless SELCALL is fitted;
// leaving it accepts the ID it had or an ID no other channel or group has.
std::int16_t CheckChan1ChanId(std::int16_t reason);
std::int16_t CheckChan2ChanId(std::int16_t reason);
// Notify: capitals from the permitted characters; a name another channel or a group has is
// accepted with a warning.
std::int16_t CheckChan1ChanName(std::int16_t reason);
std::int16_t CheckChan2ChanName(std::int16_t reason);
// Notify: on a 5 kHz or 6.25 kHz raster, with a note just outside the band; the receive rule
// also sets the row's birdie flag.
std::int16_t CheckChan1RxFreq(std::int16_t reason);
std::int16_t CheckChan1TxFreq(std::int16_t reason);
std::int16_t CheckChan2RxFreq(std::int16_t reason);
std::int16_t CheckChan2TxFreq(std::int16_t reason);
// Receive (notify) and transmit (check) subaudible signalling: a CTCSS tone of the table ("C"
// and the tone in five characters) or a DCS code of the list ("D" and the octal code in five),
// or none; transmit must be of the receive kind when receive has one.
std::int16_t CheckChan1CtcssDcsRx(std::int16_t reason);
std::int16_t CheckChan2CtcssDcsRx(std::int16_t reason);
std::int16_t CheckChan1CtcssDcsTx();
std::int16_t CheckChan2CtcssDcsTx();
// Checks: "N" or a repeater 1-5 whose sequence is set.
std::int16_t CheckChan1RepNum();
std::int16_t CheckChan2RepNum();
// Checks: one of the column's letters.
std::int16_t CheckChan1TxPower();
std::int16_t CheckChan1SquelchSetting();
std::int16_t CheckChan1BandWidth();
std::int16_t CheckChan2TxPower();
std::int16_t CheckChan2SquelchSetting();
std::int16_t CheckChan2BandWidth();

// The receive and transmit subaudible signalling rules of one row's pair of cells, which the
// preset channel signalling shares: a CTCSS tone of the table or a DCS code of the list stored
// in its normal form, or none; transmit must be of the receive kind when receive has one. The
// receive rule refuses an unlisted DCS code with the message given.
std::int16_t CheckSubaudibleReceive(FI_STRING* receive, int row, const char* unlistedDcsMessage);
std::int16_t CheckSubaudibleTransmit(FI_STRING* transmit, FI_STRING* receive, int row);

// 1 when a receive frequency (Hz) lies on or next to a birdie of the current radio type's
// receiver, else 0.
int IsBirdieFrequency(std::int32_t frequency);
