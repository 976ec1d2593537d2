// The K6580 field table: every field item of the K6580 configuration, in creation order, with
// its defaults, bounds, choices and callbacks as data, and the references through which the
// rules, codecs and pages reach the items. BuildFieldTable makes the items once at start-up and
// hands them to the field list, which owns them until exit; the references stay valid as long.
#pragma once

#include <cstdint>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"

// ---- The rows of the table ----------------------------------------------------------------------
// A callback or provider is named in its row; its function is null until the rule is built, and a
// null callback is no callback (a null provider reads 0, a null text provider the empty text).

struct K6580_CHECK {
    const char* name = nullptr;
    FI_CHECK_CALLBACK function = nullptr;
};

struct K6580_NOTIFY {
    const char* name = nullptr;
    FI_NOTIFY_CALLBACK function = nullptr;
};

// A scaled constant, or a named value provider.
struct K6580_VALUE {
    constexpr K6580_VALUE(std::int32_t value = 0) : constant(value) {}
    constexpr K6580_VALUE(const char* name, FI_VALUE_PROVIDER provider)
        : provider(name), function(provider) {}
    constexpr bool IsProvided() const { return provider != nullptr; }

    std::int32_t constant = 0;
    const char* provider = nullptr;
    FI_VALUE_PROVIDER function = nullptr;
};

// A default text, or a named text provider.
struct K6580_TEXT {
    constexpr K6580_TEXT(const char* value) : text(value) {}
    constexpr K6580_TEXT(const char* name, FI_TEXT_PROVIDER provider)
        : provider(name), function(provider) {}
    constexpr bool IsProvided() const { return provider != nullptr; }

    const char* text = nullptr;
    const char* provider = nullptr;
    FI_TEXT_PROVIDER function = nullptr;
};

// One choice: the stored value and the text shown.
struct K6580_ENTRY {
    std::int16_t value;
    const char* text;
};

struct K6580_FIELD_ROW {
    std::uint16_t
        kind;  // FI_KIND_ENUM, FI_KIND_BUTT, FI_KIND_STRING, FI_KIND_INTEGER, FI_KIND_ARRAY
    const char* identifier;
    // Where the tool keeps the item; the one of its kind is set.
    FI_ENUM** enumItem = nullptr;
    FI_BUTT** buttItem = nullptr;
    FI_STRING** stringItem = nullptr;
    FI_INTEGER** integerItem = nullptr;
    FI_ROW_ARRAY** arrayItem = nullptr;
    // A column names its array, which comes before it; the columns follow their array in column
    // order.
    FI_ROW_ARRAY** parent = nullptr;
    std::uint8_t cellsPerRow = 1;
    std::uint8_t minShown = 1;
    std::uint8_t defaultShown = 1;
    // FI_ENUM, FI_BUTT: entries in entry order; the default as its stored value.
    const K6580_ENTRY* entries = nullptr;
    std::uint8_t entryCount = 0;
    std::int16_t defaultValue = 0;
    std::uint8_t textWidth = 0;
    // FI_STRING.
    K6580_TEXT defaultText = "";
    std::uint8_t maxLength = 0;
    // FI_INTEGER: scaled values.
    K6580_VALUE defaultNumber;
    K6580_VALUE lower;
    K6580_VALUE upper;
    K6580_VALUE step;
    std::uint8_t unitFlags = 0;
    std::uint8_t decimals = 0;
    // FI_ROW_ARRAY.
    std::uint8_t columnCount = 0;
    std::uint8_t maximumRows = 0;
    std::uint8_t leastRows = 0;
    std::uint8_t rowsAtStart = 0;
    K6580_CHECK check;
    K6580_NOTIFY notify;

    // ---- Modifiers the table rows use ----
    constexpr K6580_FIELD_ROW In(FI_ROW_ARRAY** array) const {
        K6580_FIELD_ROW row = *this;
        row.parent = array;
        return row;
    }
    constexpr K6580_FIELD_ROW Checked(const char* name,
                                      FI_CHECK_CALLBACK function = nullptr) const {
        K6580_FIELD_ROW row = *this;
        row.check = {name, function};
        return row;
    }
    constexpr K6580_FIELD_ROW Notified(const char* name,
                                       FI_NOTIFY_CALLBACK function = nullptr) const {
        K6580_FIELD_ROW row = *this;
        row.notify = {name, function};
        return row;
    }
    constexpr K6580_FIELD_ROW Unit(std::uint8_t flags, std::uint8_t places) const {
        K6580_FIELD_ROW row = *this;
        row.unitFlags = flags;
        row.decimals = places;
        return row;
    }
    constexpr K6580_FIELD_ROW Cells(std::uint8_t perRow, std::uint8_t least,
                                    std::uint8_t shown) const {
        K6580_FIELD_ROW row = *this;
        row.cellsPerRow = perRow;
        row.minShown = least;
        row.defaultShown = shown;
        return row;
    }
};

inline constexpr int K6580_FIELD_COUNT = 162;
// The rows in creation order: Specifications, Options (I) to (III), Channels (I) and (II), Scan
// Groups, Alpha Symbols, DTMF, SELCALL Identity, Setup and Features, Status Display, Preset Chan
// Signalling, Radio Calibration Parameters.
extern const K6580_FIELD_ROW k6580FieldTable[K6580_FIELD_COUNT];

// The position of the default among a row's entries; entryCount when no entry stores it.
constexpr int DefaultPosition(const K6580_FIELD_ROW& row) {
    for (int position = 0; position < row.entryCount; ++position)
        if (row.entries[position].value == row.defaultValue) return position;
    return row.entryCount;
}

// Makes every item of the table, in order, and appends it to the list; a column is entered in its
// array's column table before it is appended. Called once, before BuildItemMap.
void BuildFieldTable(FI_LIST* list);
// The item of a string ID as BuildFieldTable made it, or null for an ID the table does not have.
FI_ITEM* FieldItem(const char* identifier);

// ---- The items, by page -------------------------------------------------------------------------
// Specifications
extern FI_ENUM* radioType;
extern FI_ENUM* radioLanguage;
extern FI_STRING* chassisSrlNum;
extern FI_STRING* cbsn;
extern FI_ENUM* configuration;
extern FI_INTEGER* txTimer;
extern FI_INTEGER* lockOutTimer;
extern FI_ENUM* selcall;
extern FI_ENUM* dtmf;
extern FI_ENUM* hidChan;
extern FI_ENUM* repTalkAround;
extern FI_INTEGER* numChan1;
extern FI_INTEGER* numChan2;
extern FI_INTEGER* numGrp;
extern FI_INTEGER* numSym;
// Options (I)
extern FI_ENUM* txDcsPolarity;
extern FI_ENUM* rxDcsPolarity;
extern FI_ENUM* rtb;
extern FI_ENUM* ctcssFilter;
extern FI_ENUM* callKey;
extern FI_ENUM* selMute;
extern FI_ENUM* autoMon;
extern FI_ENUM* monFn;
extern FI_ENUM* monPwrUp;
extern FI_ENUM* monBP;
extern FI_ENUM* monLP;
extern FI_ENUM* txI;
extern FI_INTEGER* autoQuiet;
extern FI_ENUM* auxKeyOpn;
extern FI_ENUM* auxActiveState;
extern FI_INTEGER* backlightOnTime;
// Options (II)
extern FI_STRING* pwrUpMsg1;
extern FI_STRING* pwrUpMsg2;
extern FI_ENUM* pwrOffSave;
extern FI_ENUM* econPwrUpState;
extern FI_ENUM* defaultMode;
extern FI_INTEGER* grpHoldTime;
extern FI_INTEGER* vLID;
extern FI_INTEGER* vPollInterval;
extern FI_ENUM* allConfBeeps;
extern FI_ENUM* scrollingLists;
extern FI_ENUM* squelchControl;
extern FI_ENUM* handsetTimer;
// Options (III)
extern FI_ENUM* pgm1KeyFcn;
extern FI_ENUM* pgm1KeyAction;
extern FI_STRING* pgm1Chan;
extern FI_STRING* pgm1Status;
extern FI_ENUM* pgm1SigType;
extern FI_STRING* pgm1SigNo;
extern FI_ENUM* pgm2KeyFcn;
extern FI_ENUM* pgm2KeyAction;
extern FI_STRING* pgm2Chan;
extern FI_STRING* pgm2Status;
extern FI_ENUM* pgm2SigType;
extern FI_STRING* pgm2SigNo;
extern FI_ENUM* externKeyFcn;
extern FI_ENUM* externKeyAction;
extern FI_STRING* externChan;
extern FI_STRING* externStatus;
extern FI_ENUM* externSigType;
extern FI_STRING* externSigNo;
// Channels (I)
extern FI_ROW_ARRAY* chan1;
extern FI_STRING* chan1_chanId;
extern FI_STRING* chan1_chanName;
extern FI_INTEGER* chan1_rxFreq;
extern FI_INTEGER* chan1_txFreq;
extern FI_STRING* chan1_ctcssDcsRx;
extern FI_STRING* chan1_ctcssDcsTx;
extern FI_INTEGER* chan1_txCodeNum;
extern FI_STRING* chan1_repNum;
extern FI_STRING* chan1_txPower;
extern FI_STRING* chan1_squelchSetting;
extern FI_STRING* chan1_bandWidth;
extern FI_BUTT* chan1_birdie;
// Channels (II)
extern FI_ROW_ARRAY* chan2;
extern FI_STRING* chan2_chanId;
extern FI_STRING* chan2_chanName;
extern FI_INTEGER* chan2_rxFreq;
extern FI_INTEGER* chan2_txFreq;
extern FI_STRING* chan2_ctcssDcsRx;
extern FI_STRING* chan2_ctcssDcsTx;
extern FI_INTEGER* chan2_txCodeNum;
extern FI_STRING* chan2_repNum;
extern FI_STRING* chan2_txPower;
extern FI_STRING* chan2_squelchSetting;
extern FI_STRING* chan2_bandWidth;
extern FI_BUTT* chan2_birdie;
// Scan Groups
extern FI_ROW_ARRAY* grp;
extern FI_STRING* grp_id;
extern FI_STRING* grp_name;
extern FI_BUTT* grp_type;
extern FI_BUTT* grp_programmable;
extern FI_STRING* grp_member;
// Alpha Symbols
extern FI_ROW_ARRAY* sym;
extern FI_STRING* sym_name;
extern FI_STRING* sym_newChan;
extern FI_STRING* sym_newStatus;
extern FI_BUTT* sym_sigType;
extern FI_STRING* sym_sigSeq;
// DTMF
extern FI_ENUM* autoTx;
extern FI_ENUM* manDial;
extern FI_ENUM* bufMode;
extern FI_ENUM* pttShift;
extern FI_ENUM* dtmfAniTransmission;
extern FI_INTEGER* txKeyDelay;
extern FI_INTEGER* interDigitHold;
extern FI_INTEGER* minToneDura;
extern FI_INTEGER* minSToneDura;
extern FI_INTEGER* interToneGap;
// SELCALL Identity
extern FI_STRING* txFormat;
extern FI_STRING* rxFormat;
extern FI_STRING* txCall1;
extern FI_STRING* txCall2;
extern FI_STRING* txCall3;
extern FI_STRING* txCall4;
extern FI_STRING* txCall5;
extern FI_STRING* repSeq1;
extern FI_STRING* repSeq2;
extern FI_STRING* repSeq3;
extern FI_STRING* repSeq4;
extern FI_STRING* repSeq5;
extern FI_STRING* rxDecode;
extern FI_STRING* aniSeq;
extern FI_STRING* autoAckSeq;
extern FI_STRING* monSeq;
extern FI_STRING* callIdentSeq;
// SELCALL Setup
extern FI_ENUM* toneSet;
extern FI_ENUM* tonePeriod;
extern FI_STRING* lIT;
extern FI_INTEGER* lID;
extern FI_ENUM* grpFmt;
extern FI_ENUM* toneBlank;
extern FI_INTEGER* dialLen;
extern FI_ENUM* leadingAni;
extern FI_ENUM* randomAni;
extern FI_ENUM* trailingAni;
extern FI_INTEGER* aniSupTime;
extern FI_INTEGER* intAlert;
extern FI_INTEGER* autoAckDelayTime;
extern FI_INTEGER* maxStatusDigit;
// SELCALL Features
extern FI_ENUM* grpDial;
extern FI_ENUM* deferCall;
extern FI_ENUM* thirdToneReset;
extern FI_ENUM* autoCallIdent;
extern FI_ENUM* aniDecoding;
extern FI_ENUM* cUSD;
extern FI_ENUM* rxCallQ;
extern FI_STRING* diversionChannel;
extern FI_STRING* diversionStatus;
extern FI_STRING* quietStatus;
extern FI_STRING* activateStunStatus;
extern FI_STRING* deactivateStunStatus;
// Status Display
extern FI_ROW_ARRAY* statDisp;
extern FI_INTEGER* statDisp_no;
extern FI_STRING* statDisp_msg;
// Preset Chan Signalling
extern FI_ROW_ARRAY* presetSig;
extern FI_INTEGER* presetSig_number;
extern FI_STRING* presetSig_label;
extern FI_STRING* presetSig_rxSig;
extern FI_STRING* presetSig_txSig;
// Radio Calibration Parameters
extern FI_INTEGER* selcallTxTolerance;
extern FI_INTEGER* reverseToneBurstDuration;
