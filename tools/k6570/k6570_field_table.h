// The K6570 field table: every field item of the K6570 configuration, in creation order, with
// its defaults, bounds, choices and callbacks as data, and the references through which the
// rules, codecs and pages reach the items. BuildFieldTable makes the items once at start-up and
// hands them to the field list, which owns them until exit; the references stay valid as long.
#pragma once

#include <cstdint>

#include "framework/fields/field_table.h"

// 75 field items and the channel row array.
inline constexpr int K6570_FIELD_COUNT = 76;
inline constexpr int K6570_CHANNEL_ROWS = 9;
// The rows in creation order: Specifications, Options (I) and (II), Channels, SELCALL Identity
// (I) and (II), SELCALL Setup.
extern const FIELD_ROW k6570FieldTable[K6570_FIELD_COUNT];

// Makes every item of the table, in order, and appends it to the list; a column is entered in its
// array's column table before it is appended. Called once, before BuildItemMap.
void BuildFieldTable(FI_LIST* list);
// The item of a string ID as BuildFieldTable made it, or null for an ID the table does not have.
FI_ITEM* FieldItem(const char* identifier);

// ---- The items, by page -------------------------------------------------------------------------
// Specifications
extern FI_STRING* csn;
extern FI_STRING* factoryId;
extern FI_ENUM* radioType;
extern FI_INTEGER* txTimer;
extern FI_INTEGER* txLockout;
extern FI_ENUM* cloning;  // "clone" (a global named clone would be the C library's)
extern FI_ENUM* allBeeps;
extern FI_ENUM* keyBeep;
extern FI_ENUM* selcall;
// Options (I)
extern FI_ENUM* txDcsPolarity;
extern FI_ENUM* rxDcsPolarity;
extern FI_ENUM* txCtcssRTB;
extern FI_ENUM* rxCtcssFilter;
extern FI_ENUM* dotFn;
extern FI_ENUM* noDotFn;
extern FI_ENUM* dashFn;
extern FI_ENUM* selcallMut;
extern FI_ENUM* autoMonWithCallSet;
extern FI_ENUM* autoMonWithCallAns;
extern FI_ENUM* monFnDisables;
extern FI_ENUM* monStateAtPwrUp;
extern FI_ENUM* monBriefKeyPress;
extern FI_ENUM* monLongKeyPress;
extern FI_ENUM* callAlertTone;
// Options (II)
extern FI_ENUM* auxActiveState;
extern FI_ENUM* txInhibit;
extern FI_ENUM* bkLighting;
extern FI_INTEGER* bkLightTimer;
extern FI_ENUM* pwrOffSave;
extern FI_INTEGER* autoQuietTime;
extern FI_INTEGER* handsetTimerValue;
extern FI_INTEGER* scanHoldTime;
// Channels
extern FI_ROW_ARRAY* chan;
extern FI_INTEGER* chan_chanNum;
extern FI_INTEGER* chan_rxFreq;
extern FI_INTEGER* chan_txFreq;
extern FI_STRING* chan_rxSubAudCoding;
extern FI_STRING* chan_txSubAudCoding;
extern FI_INTEGER* chan_txCodeNum;
extern FI_STRING* chan_repeaterNum;
extern FI_BUTT* chan_txPower;
extern FI_BUTT* chan_squelchSet;
extern FI_BUTT* chan_scan;
// SELCALL Identity (I)
extern FI_STRING* txFormat;
extern FI_STRING* rxFormat;
extern FI_STRING* autoAckFormat;
extern FI_STRING* repSeq1;
extern FI_STRING* repSeq2;
extern FI_STRING* repSeq3;
extern FI_STRING* repSeq4;
extern FI_STRING* rxDecode;
extern FI_STRING* aniSeq;
extern FI_STRING* autoAckSeq;
extern FI_STRING* callerIDSeq;
// SELCALL Identity (II)
extern FI_STRING* txCall1;
extern FI_STRING* txCall2;
extern FI_STRING* txCall3;
extern FI_STRING* txCall4;
extern FI_STRING* txCall5;
extern FI_STRING* txCall6;
extern FI_STRING* txCall7;
extern FI_STRING* txCall8;
extern FI_STRING* txCall9;
// SELCALL Setup
extern FI_ENUM* toneSet;
extern FI_ENUM* tonePeriod;
extern FI_ENUM* LIT;
extern FI_INTEGER* LID;
extern FI_ENUM* grpFmt;
extern FI_ENUM* toneBlank;
extern FI_ENUM* autoAckBeep;
extern FI_INTEGER* autoAckDelay;
extern FI_ENUM* leadingAni;
extern FI_ENUM* randomAni;
extern FI_ENUM* trailingAni;
extern FI_INTEGER* aniSupTime;
extern FI_INTEGER* alertDuration;
