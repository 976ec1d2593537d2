// A trunked configuration far from the defaults on every page its model has, within the rules of
// each field: what a read of a radio or a load of a file must give back as it was. The fields
// are those of the field table the test has built; the model must have been chosen first.
#pragma once

#include <cstdint>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_band_table.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

namespace full_configuration {

inline bool IsK6560() {
    return currentRadioModel == MODEL_K6560;
}

inline void SetSpecifications(std::int16_t band) {
    radioType->SetValue(band, 0);
    interNationalLang->SetValue(2, 0);
    networkName->SetValue("TEST NET 2", 0);
    if (currentRadioModel != MODEL_K6590) {
        networkTwoEnabled->SetValue(1, 0);
        networkFourEnabled->SetValue(1, 0);
    }
}

inline void SetAcquisition() {
    const std::int16_t types[] = {1, 2, 0};
    const std::int32_t codes[] = {100, 3, 300};
    for (int row = 0; row < 3; ++row) {
        acqAuthrn_type->SetValue(types[row], row);
        acqAuthrn_code->SetStoredValue(codes[row], row);
    }
    acqAuthrn->SetRowsInUse(3);
    for (int row = 0; row < 2; ++row) {
        nddPrefData_fldLen->SetStoredValue(3 + 5 * row, row);
        nddPrefData_priority->SetStoredValue(2 + row, row);
        nddPrefData_value->SetStoredValue(5 + 200 * row, row);
    }
    nddPrefData->SetRowsInUse(2);
    homeZone->SetStoredValue(2, 0);
}

// Every preset number the model has, a call string of its own each (the K6560 only the odd
// numbers, with labels), and the quick access keys on two of them.
inline void SetPresets() {
    const int rows = currentRadioModel == MODEL_K6590   ? 10
                     : currentRadioModel == MODEL_K6595 ? 20
                                                        : 50;
    const char* digits = "0123456789*#9876543210*#0123456789";
    for (int row = 0; row < rows; ++row) {
        const int number = IsK6560() ? 2 * row + 1 : row;
        presetNum_num->SetStoredValue(number, row);
        // 1 to 31 characters, none ending in "#", which the radio leaves out.
        std::string call(digits + row % 3, static_cast<std::size_t>(1 + (7 * row) % 31));
        if (call.back() == '#') call.back() = '5';
        presetNum_callStr->SetValue(call.c_str(), row);
        if (IsK6560()) presetNum_label->SetValue(("P" + std::to_string(number)).c_str(), row);
    }
    presetNum->SetRowsInUse(rows);
    quickAccesskey1->SetStoredValue(3, 0);
    quickAccesskey2->SetStoredValue(7, 0);
    if (!IsK6560()) return;
    for (int row = 0; row < 30; ++row) {
        statLabels_num->SetStoredValue(30 - row, row);
        statLabels_msg->SetValue(("LABEL-" + std::to_string(row)).c_str(), row);
    }
    statLabels->SetRowsInUse(30);
}

// The channels the model has, on the band's rasters: one of 5 kHz outside the 12.5 kHz band,
// one that receives only, one of the special frequencies where the band has it.
inline void SetConventionalChannels() {
    const int rows = currentRadioModel == MODEL_K6590 ? 2 : 10;
    const bool band12k5 = radioType->GetValue(0) == 129;
    const std::int32_t lower = BandLowerLimit();
    for (int row = 0; row < rows; ++row) {
        const std::int32_t rx = lower + 2000000 + 37500 * row + (row == 1 && !band12k5 ? 5000 : 0);
        convChan_accessNum->SetStoredValue(110 - row, row);
        convChan_rxFreq->SetStoredValue(rx, row);
        convChan_txFreq->SetStoredValue(row == 2 ? 0 : rx + 1000000, row);
        convChan_txPower->SetValue(row == 2 ? 2 : row % 2, row);
        convChan_siglng->SetValue(row % 3 == 0 ? 1 : 0, row);
    }
    if (radioType->GetValue(0) == 82 && rows > 3) convChan_rxFreq->SetStoredValue(459650000, 3);
    convChan->SetRowsInUse(rows);
    txInhibitOnBusy->SetValue(0, 0);
    accessConvenchannel->SetValue(0, 0);
}

inline void SetDiallingFacilities() {
    pabxCalls->SetValue(1, 0);
    pstnCalls->SetValue(1, 0);
    statusCalls->SetValue(1, 0);
    divertOwnCalls->SetValue(1, 0);
    dontDisturb->SetValue(1, 0);
    abbrevDiallingLmt->SetStoredValue(20, 0);
}

// The K6560 with the DTMF board, the others with a VOX board.
inline void SetMiscellaneousControls() {
    pgm1KeyFcn->SetValue(7, 0);
    pgm1KeyAction->SetValue(1, 0);
    pgm1KeyCallStr->SetValue("123*", 0);
    pgm2KeyFcn->SetValue(IsK6560() ? 6 : 12, 0);
    ecrCallStr->SetValue("999#0", 0);
    auxKeyOpn->SetValue(1, 0);
    auxActiveState->SetValue(1, 0);
    callbackFclty->SetValue(0, 0);
    toneSet->SetValue(1, 0);
    allConBeeps->SetValue(0, 0);
    keyConBeeps->SetValue(0, 0);
    pwrUpMsg1->SetValue("HELLO THERE", 0);
    pwrUpMsg2->SetValue("  TRUNK \x84 TEST ", 0);
    testModeOnPwrUp->SetValue(2, 0);
    bkLighting->SetValue(1, 0);
    backlightingTimer->SetStoredValue(12, 0);
    valueOfInfoInRqr->SetStoredValue(1234, 0);
    optBrdType->SetValue(IsK6560() ? 5 : 3, 0);
    handsetTimer->SetValue(90, 0);
    transmitKeyDelay->SetStoredValue(250, 0);
    interdigitTxHoldTime->SetStoredValue(1500, 0);
    miniToneDurationDigit->SetStoredValue(100, 0);
    miniToneDurationStarHash->SetStoredValue(120, 0);
    miniIntertoneGap->SetStoredValue(52, 0);
    shortDataMessage->SetValue(0, 0);
    tGI->SetStoredValue(9, 0);
    tGG->SetStoredValue(21, 0);
    SDMDespCallStr->SetValue("4567*", 0);
}

inline void SetNetwork() {
    ntIdentCode->SetStoredValue(45, 0);
    syncSeq->SetValue("3B28", 0);
    areaFldLen->SetStoredValue(5, 0);
    zoneFldLen->SetStoredValue(2, 0);
    silFldLen->SetStoredValue(3, 0);
    numPresselOnMsg->SetStoredValue(3, 0);
    numPresselOffMsg->SetStoredValue(2, 0);
    preEmphasis->SetValue(1, 0);
    nc1C->SetStoredValue(30, 0);
    nc2T->SetStoredValue(40, 0);
    nvC->SetStoredValue(3, 0);
    nx1C->SetStoredValue(10, 0);
    nz2->SetStoredValue(7, 0);
    ts->SetStoredValue(5, 0);
    nw->SetStoredValue(9, 0);
    tc->SetStoredValue(90, 0);
    tw->SetStoredValue(30, 0);
    th->SetStoredValue(12, 0);
    lm3->SetStoredValue(9, 0);
    vektOptimised->SetValue(1, 0);
    revalSmplIntvlSec->SetStoredValue(320, 0);
    huntTypeUponFailure->SetValue(1, 0);
    compHunt->SetValue(255, 0);
    actOnVoteNow->SetValue(1, 0);
    voteNowAdvice->SetStoredValue(9, 0);
    normHuntChan->SetRowsInUse(2);
    normHuntChan_chan->SetStoredValue(300, 0);
    normHuntChan_cont->SetValue(1, 0);
    normHuntChan_chan->SetStoredValue(5, 1);
    nonApplChanNum->SetRowsInUse(2);
    nonApplChanNum_from->SetStoredValue(10, 0);
    nonApplChanNum_to->SetStoredValue(20, 0);
    nonApplChanNum_from->SetStoredValue(300, 1);
    nonApplChanNum_to->SetStoredValue(400, 1);
    // Two blocks in the band, on its raster.
    const std::int32_t lower = BandLowerLimit();
    const std::int32_t starts[] = {1, 201};
    const std::int32_t stops[] = {200, 1023};
    const std::int32_t spacings[] = {12500, 25000};
    for (int row = 0; row < 2; ++row) {
        trunkChanBlk_chanStart->SetStoredValue(starts[row], row);
        trunkChanBlk_chanStop->SetStoredValue(stops[row], row);
        trunkChanBlk_chanSpacing->SetStoredValue(spacings[row], row);
        trunkChanBlk_rxFreq->SetStoredValue(lower + 5000000 + 10000000 * row, row);
        trunkChanBlk_txFreq->SetStoredValue(lower + 1000000 + 10000000 * row, row);
        trunkChanBlk_txPower->SetValue(static_cast<std::int16_t>(row), row);
    }
    trunkChanBlk->SetRowsInUse(2);
}

// Fleet 2345 in prefix 215, its ANN structure of two rows, unit 230 and group addresses in
// rows 0 and 2: the part of the fleet page every model and the fleet file test share.
inline void SetOwnFleet() {
    ftNumPref->SetStoredValue(215, 0);
    ftIndNum->SetStoredValue(2345, 0);
    highIndNumInFt->SetStoredValue(250, 0);
    ftGpNum->SetStoredValue(2400, 0);
    highGpNumInFt->SetStoredValue(95, 0);
    annNumModel->SetValue(2, 0);
    primeDespNum->SetStoredValue(220, 0);
    primeEmergAdrPrefix->SetStoredValue(9, 0);
    primeEmergAdrIdent->SetStoredValue(4321, 0);
    annFleetStructure->SetRowsInUse(2);
    annFleetStructure_prefixStop->SetStoredValue(40, 0);
    annFleetStructure_fpp->SetStoredValue(4, 0);
    annFleetStructure_mep->SetStoredValue(6, 0);
    annFleetStructure_prefixStart->SetStoredValue(41, 1);
    annFleetStructure_prefixStop->SetStoredValue(127, 1);
    ownIndNum->SetValue("230", 0);
    ownGpAdr_number->SetValue("95", 0);
    ownGpAdr_userProgrammable->SetValue(1, 0);
    ownGpAdr_prefix->SetStoredValue(7, 2);
    ownGpAdr_ident->SetStoredValue(1234, 2);
}

// Two interfleet rows, entered out of their slot order.
inline void SetLookupTable() {
    lookupTable->SetRowsInUse(2);
    lookupTable_numPref->SetStoredValue(300, 0);
    lookupTable_ftNum->SetStoredValue(5000, 0);
    lookupTable_ftType->SetValue(1, 0);
    lookupTable_highestNumInFt->SetStoredValue(950, 0);
    lookupTable_accessStr->SetValue("94NNN", 0);
    lookupTable_accessStr->SetValue("270NN", 1);
}

// The own fleet of 2345 in prefix 215 with its unit 230, group addresses, number ranges and an
// interfleet lookup table of two rows; the K6595 dials as an ANN fleet.
inline void SetFleetAndUnitIdentity() {
    if (currentRadioModel == MODEL_K6595) diallingScheme->SetValue(8, 0);
    SetOwnFleet();
    ownGpAdr_number->SetValue("91", 3);
    maxNumberGrpAddress->SetStoredValue(4, 0);
    ctrlCat->SetValue(4, 0);
    numRngForIndCallsLowVal->SetStoredValue(210, 0);
    numRngForIndCallsHighVal->SetStoredValue(240, 0);
    numRngForGpCallsLowVal->SetStoredValue(91, 0);
    numRngForGpCallsHighVal->SetStoredValue(94, 0);
    callQueuing->SetValue(0, 0);
    foacsu->SetValue(255, 0);
    defCallTimeLimit->SetStoredValue(300, 0);
    callTimeCountup->SetValue(0, 0);
    if (!IsK6560()) return;
    SetLookupTable();
}

// Every page of the model, in the band given (a code of the band table).
inline void Fill(std::int16_t band) {
    SetSpecifications(band);
    SetFleetAndUnitIdentity();
    SetAcquisition();
    SetPresets();
    SetConventionalChannels();
    SetDiallingFacilities();
    SetMiscellaneousControls();
    SetNetwork();
}

}  // namespace full_configuration
