// The rules of the K6580 "Specifications" page: the radio type, the counts that size the channel,
// group and symbol tables, the SELCALL and DTMF options that open their pages, the chassis serial
// number and the CBSN. Callbacks of the field table; they own nothing. The page's item codecs
// are in k6580_radio_items.h.
#pragma once

#include <cstdint>

// The default of `numChan1`, asked whenever the fields take their defaults (start-up, every new
// or loaded configuration): clears the ID registry, disables the optional pages and gives one
// channel.
std::int32_t DefaultNumChan1();

// Notify of `radioType` (every reason): the four counts shown again as the tables hold them, and
// the group count greyed (and 0) while fewer than two channels exist.
std::int16_t OnRadioTypeChanged(std::int16_t reason);
// Notifies of the counts (every reason): the table follows its count. New channel and group
// rows take the lowest free IDs and are named after them ("CHAN7", "GROUP9"), new symbol rows
// by their number ("SYMBOL01"); rows beyond a lowered count are dropped. The group and symbol
// counts also open or close their page when the field is left.
std::int16_t CheckNumChan1(std::int16_t reason);
std::int16_t CheckNumChan2(std::int16_t reason);
std::int16_t CheckNumGrp(std::int16_t reason);
std::int16_t CheckNumSym(std::int16_t reason);

// Notifies of `selcall` and `dtmf`: when the field is left, SetSelcallFitted, or the DTMF page
// opened or closed, by whether the option is fitted.
std::int16_t OnSelcallChanged(std::int16_t reason);
std::int16_t OnDtmfChanged(std::int16_t reason);
// Fitted: opens the SELCALL pages (Status Display only with status digits) and lets the pages
// show the SELCALL fields again; no value changes. Not fitted: closes them, sets every SELCALL
// field to its value for a radio without SELCALL and greys the channels' SELCALL columns. The
// values are stored without refreshing a view or running a rule.
void SetSelcallFitted(bool fitted);

// Notify of `chassisSrlNum`: empty, or eight digits.
std::int16_t CheckChassisSrlNum(std::int16_t reason);
// Check of `cbsn`: a number 1-16777215 or "Set" (leading digits count, as the radio's codec reads
// them); "Not Set" is refused.
std::int16_t CheckCbsn();
