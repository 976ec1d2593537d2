// The K6580 field table: every field item of the K6580 configuration, in creation order, with
// its defaults, bounds, choices and callbacks as data, and the references through which the
// rules, codecs and pages reach the items. BuildFieldTable makes the items once at start-up and
// hands them to the field list, which owns them until exit; the references stay valid as long.
#pragma once

#include <cstdint>

#include "framework/fields/field_table.h"

inline constexpr int K6580_FIELD_COUNT = 162;
// The rows in creation order: Specifications, Options (I) to (III), Channels (I) and (II), Scan
// Groups, Alpha Symbols, DTMF, SELCALL Identity, Setup and Features, Status Display, Preset Chan
// Signalling, Radio Calibration Parameters.
extern const FIELD_ROW k6580FieldTable[K6580_FIELD_COUNT];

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
