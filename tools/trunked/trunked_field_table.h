// The trunked field table: every field item of the K6590, K6595 and K6560 configuration, in
// creation order, with its defaults, bounds, choices and callbacks as data, and the references
// through which the rules, codecs and pages reach the items. BuildFieldTable makes the items once
// at start-up and hands them to the field list, which owns them until exit; the references stay
// valid as long.
#pragma once

#include <cstdint>

#include "framework/fields/field_table.h"

inline constexpr int TRUNKED_FIELD_COUNT = 187;
// The rows in creation order: Specifications; Unit - Identity, Acquisition Data, Preset Calls,
// Status Labels, Conventional Channels, Dialling Facilities, Miscellaneous Controls, Lookup Table
// for 5 Digit Interfleet Calls, DTMF Parameters, Data Parameters; Own Fleet Identity and
// Parameters; Network - Identity, Parameters, Hunt Parameters, Trunked Channel Blocks.
extern const FIELD_ROW trunkedFieldTable[TRUNKED_FIELD_COUNT];

// The own individual number and the own group address numbers hold up to ten digits: a whole
// MPT1343 or ANN interfleet number may be typed into them.
inline constexpr std::uint8_t OWN_NUMBER_DIGITS = 10;

// Makes every item of the table, in order, and appends it to the list; a column is entered in its
// array's column table before it is appended. Called once, before BuildItemMap. No default has a
// side effect: the start-up gating of the pages is the main window's call (ResetRadioModel).
void BuildFieldTable(FI_LIST* list);
// The item of a string ID as BuildFieldTable made it, or null for an ID the table does not have.
FI_ITEM* FieldItem(const char* identifier);

// ---- The items, by page -------------------------------------------------------------------------
// Specifications
extern FI_ENUM* radioModel;
extern FI_ENUM* radioType;
extern FI_STRING* cbsn;
extern FI_STRING* essn;
extern FI_ENUM* configuration;
extern FI_INTEGER* manfCode;
extern FI_INTEGER* modelCode;
extern FI_INTEGER* esn;
extern FI_STRING* chassisSrlNum;
extern FI_ENUM* interNationalLang;
extern FI_STRING* networkName;
extern FI_BUTT* networkOneEnabled;
extern FI_BUTT* networkTwoEnabled;
extern FI_BUTT* networkThreeEnabled;
extern FI_BUTT* networkFourEnabled;
extern FI_INTEGER* databaseToProgram;
// Unit - Identity (the own numbers are texts of up to ten digits)
extern FI_STRING* ownIndNum;
extern FI_ROW_ARRAY* ownGpAdr;
extern FI_STRING* ownGpAdr_number;
extern FI_INTEGER* ownGpAdr_prefix;
extern FI_INTEGER* ownGpAdr_ident;
extern FI_BUTT* ownGpAdr_userProgrammable;
extern FI_INTEGER* maxNumberGrpAddress;
extern FI_ENUM* ctrlCat;
extern FI_BUTT* callQueuing;
extern FI_INTEGER* numRngForIndCallsLowVal;
extern FI_INTEGER* numRngForIndCallsHighVal;
extern FI_INTEGER* numRngForGpCallsLowVal;
extern FI_INTEGER* numRngForGpCallsHighVal;
// Unit - Acquisition Data
extern FI_ROW_ARRAY* acqAuthrn;
extern FI_ENUM* acqAuthrn_type;
extern FI_INTEGER* acqAuthrn_code;
extern FI_ROW_ARRAY* nddPrefData;
extern FI_INTEGER* nddPrefData_fldLen;
extern FI_INTEGER* nddPrefData_priority;
extern FI_INTEGER* nddPrefData_value;
extern FI_INTEGER* homeZone;
// Unit - Preset Calls
extern FI_ROW_ARRAY* presetNum;
extern FI_INTEGER* presetNum_num;
extern FI_STRING* presetNum_label;
extern FI_STRING* presetNum_callStr;
extern FI_INTEGER* quickAccesskey1;
extern FI_INTEGER* quickAccesskey2;
// Unit - Status Labels
extern FI_ROW_ARRAY* statLabels;
extern FI_INTEGER* statLabels_num;
extern FI_STRING* statLabels_msg;
// Unit - Conventional Channels
extern FI_BUTT* txInhibitOnBusy;
extern FI_BUTT* accessConvenchannel;
extern FI_ROW_ARRAY* convChan;
extern FI_INTEGER* convChan_accessNum;
extern FI_INTEGER* convChan_rxFreq;
extern FI_INTEGER* convChan_txFreq;
extern FI_BUTT* convChan_txPower;
extern FI_BUTT* convChan_siglng;
// Unit - Dialling Facilities
extern FI_BUTT* pabxCalls;
extern FI_BUTT* pstnCalls;
extern FI_BUTT* interfleetCalls;
extern FI_BUTT* interfleetGpCalls;
extern FI_BUTT* alliCalls;
extern FI_BUTT* ntOpServCalls;
extern FI_BUTT* abbrevDial;
extern FI_INTEGER* abbrevDiallingLmt;
extern FI_BUTT* statusCalls;
extern FI_BUTT* divertOwnCalls;
extern FI_BUTT* divertThirdPartyCalls;
extern FI_BUTT* dontDisturb;
extern FI_BUTT* drctDespCalls;
// Unit - Miscellaneous Controls
extern FI_ENUM* pgm1KeyFcn;
extern FI_ENUM* pgm1KeyAction;
extern FI_STRING* pgm1KeyCallStr;
extern FI_ENUM* pgm2KeyFcn;
extern FI_ENUM* pgm2KeyAction;
extern FI_STRING* pgm2KeyCallStr;
extern FI_ENUM* auxKeyOpn;
extern FI_ENUM* auxActiveState;
extern FI_STRING* ecrCallStr;
extern FI_ENUM* callbackFclty;
extern FI_ENUM* toneSet;
extern FI_ENUM* allConBeeps;
extern FI_ENUM* keyConBeeps;
extern FI_STRING* pwrUpMsg1;
extern FI_STRING* pwrUpMsg2;
extern FI_ENUM* testModeOnPwrUp;
extern FI_ENUM* bkLighting;
extern FI_INTEGER* backlightingTimer;
extern FI_INTEGER* valueOfInfoInRqr;
extern FI_ENUM* optBrdType;
extern FI_ENUM* handsetTimer;
// Unit - Lookup Table for 5 Digit Interfleet Calls
extern FI_ROW_ARRAY* lookupTable;
extern FI_INTEGER* lookupTable_numPref;
extern FI_INTEGER* lookupTable_ftNum;
extern FI_BUTT* lookupTable_ftType;
extern FI_INTEGER* lookupTable_highestNumInFt;
extern FI_STRING* lookupTable_accessStr;
// Unit - DTMF Parameters
extern FI_INTEGER* transmitKeyDelay;
extern FI_INTEGER* interdigitTxHoldTime;
extern FI_INTEGER* miniToneDurationDigit;
extern FI_INTEGER* miniToneDurationStarHash;
extern FI_INTEGER* miniIntertoneGap;
// Unit - Data Parameters
extern FI_ENUM* shortDataMessage;
extern FI_INTEGER* tGI;
extern FI_INTEGER* tGG;
extern FI_STRING* SDMDespCallStr;
// Own Fleet Identity
extern FI_STRING* interPrefixStringIndFt;
extern FI_INTEGER* ftNumPref;
extern FI_INTEGER* ftIndNum;
extern FI_INTEGER* highIndNumInFt;
extern FI_STRING* interPrefixStringGrpFt;
extern FI_INTEGER* ftGpNum;
extern FI_INTEGER* highGpNumInFt;
extern FI_ENUM* diallingScheme;
extern FI_ENUM* annNumModel;
extern FI_INTEGER* primeDespNum;
extern FI_INTEGER* primeEmergAdrNumber;
extern FI_INTEGER* primeEmergAdrPrefix;
extern FI_INTEGER* primeEmergAdrIdent;
// Own Fleet Parameters
extern FI_ENUM* foacsu;
extern FI_INTEGER* defCallTimeLimit;
extern FI_INTEGER* defEmergCallTimeLimit;
extern FI_ENUM* callTimeCountup;
extern FI_ENUM* ignoreTSCcalltimelimit;
extern FI_ROW_ARRAY* annFleetStructure;
extern FI_INTEGER* annFleetStructure_prefixStart;
extern FI_INTEGER* annFleetStructure_prefixStop;
extern FI_INTEGER* annFleetStructure_fpp;
extern FI_INTEGER* annFleetStructure_mep;
// Network - Identity
extern FI_BUTT* ntType;
extern FI_INTEGER* ntIdentCode;
extern FI_STRING* syncSeq;
extern FI_INTEGER* areaFldLen;
extern FI_INTEGER* zoneFldLen;
extern FI_INTEGER* silFldLen;
extern FI_INTEGER* numPresselOnMsg;
extern FI_INTEGER* numPresselOffMsg;
extern FI_BUTT* preEmphasis;
// Network - Parameters
extern FI_INTEGER* nc1C;
extern FI_INTEGER* nc1T;
extern FI_INTEGER* nc2C;
extern FI_INTEGER* nc2T;
extern FI_INTEGER* nvC;
extern FI_INTEGER* nvT;
extern FI_INTEGER* nx1C;
extern FI_INTEGER* nx1T;
extern FI_INTEGER* nx2C;
extern FI_INTEGER* nx2T;
extern FI_INTEGER* nz1;
extern FI_INTEGER* nz2;
extern FI_INTEGER* ts;
extern FI_INTEGER* nw;
extern FI_INTEGER* nd1;
extern FI_INTEGER* nd2;
extern FI_INTEGER* ne;
extern FI_INTEGER* nr;
extern FI_INTEGER* tc;
extern FI_INTEGER* td;
extern FI_INTEGER* tj;
extern FI_INTEGER* tn;
extern FI_INTEGER* tt;
extern FI_INTEGER* ta;
extern FI_INTEGER* tb;
extern FI_INTEGER* tp;
extern FI_INTEGER* tw;
extern FI_INTEGER* revalSmplIntvlSec;
extern FI_INTEGER* th;
extern FI_INTEGER* ns;
extern FI_INTEGER* lm1;
extern FI_INTEGER* lm2;
extern FI_INTEGER* lm3;
// Network - Hunt Parameters
extern FI_BUTT* vektOptimised;
extern FI_BUTT* revalHunt;
extern FI_BUTT* huntTypeUponFailure;
extern FI_BUTT* compHunt;
extern FI_BUTT* actOnVoteNow;
extern FI_INTEGER* voteNowAdvice;
extern FI_ROW_ARRAY* normHuntChan;
extern FI_INTEGER* normHuntChan_chan;
extern FI_BUTT* normHuntChan_cont;
extern FI_ROW_ARRAY* nonApplChanNum;
extern FI_INTEGER* nonApplChanNum_from;
extern FI_INTEGER* nonApplChanNum_to;
// Network - Trunked Channel Blocks
extern FI_ROW_ARRAY* trunkChanBlk;
extern FI_INTEGER* trunkChanBlk_chanStart;
extern FI_INTEGER* trunkChanBlk_chanStop;
extern FI_INTEGER* trunkChanBlk_chanSpacing;
extern FI_INTEGER* trunkChanBlk_rxFreq;
extern FI_INTEGER* trunkChanBlk_txFreq;
extern FI_BUTT* trunkChanBlk_txPower;
