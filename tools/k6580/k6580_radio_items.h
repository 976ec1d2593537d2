// The item codecs of the K6580 "Specifications" page: the radio type and its band (item 3), the
// display texts (item 24), the chassis serial number (item 15), the CBSN and its check byte
// (item 26), the configuration (item 28), the SELCALL option (item 5) and the counts (item 1).
// Callbacks of the item map; they own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Item 3: byte 0 the radio type code; bytes 1-2 and 3-4 the IF offset as a sign bit (bit 7 of
// bytes 1 and 3, set for a positive offset) and its size in 5 kHz and in 6.25 kHz steps, high
// byte first. A type without a band sends no offset.
std::int16_t EncodeRadioType(FI_ITEM* field, RADIO_ITEM* item, int row);
// The type of code byte 0 AND 0x7F. An unknown code leaves the type as it is and is reported:
// another type's IF offset would decode every frequency wrongly. As the first entry of the map
// it also starts every decoding: no item reported short yet, and the fields of the items a
// configuration leaves out when they hold nothing (the power-up message, item 29) at what their
// absence stands for.
void DecodeRadioType(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 24: the 61 display texts in the `radioLanguage` chosen, each followed by a zero byte;
// left out below database version 102 (radios without display texts).
std::int16_t EncodeRadioMessages(FI_ITEM* field, RADIO_ITEM* item, int row);

// Item 15 (the radio's own, read only): bytes 10-17 the eight characters of `chassisSrlNum`.
void DecodeChassisSrlNum(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeChassisSrlNum(FI_ITEM* field, RADIO_ITEM* item, int row);

// Item 26: bytes 0-2 the CBSN, high byte first, byte 3 its check byte; left out while `cbsn` is
// "Not Set" ("Set" sends 0, which reads back as "Not Set").
std::int16_t EncodeCbsn(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeCbsnCheckByte(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeCbsn(RADIO_ITEM* item, FI_ITEM* field, int row);
// The sum of the three low bytes of a value, modulo 256.
std::uint8_t CbsnCheckSum(std::uint32_t value);

// Item 28 (read from the radio only): byte 0 above 3 is the K6580 configuration, else "Not Set".
void DecodeConfiguration(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 5 byte 0 bit 1: `selcall`, then SetSelcallFitted by it, which opens or closes the SELCALL
// pages after a read or load.
void DecodeSelcall(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 1, the counts (encode-only entries; each ORs its bytes and leaves the cursor at the item's
// value size). What is sent is the rows in use of the tables, not the count fields:
// byte 0 the channels of both pages, byte 1 the scan groups, byte 2 the alpha symbols and bytes
// 3-4 the length of their records (high byte first).
std::int16_t EncodeChannelCount(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeGroupCount(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeSymbolCount(FI_ITEM* field, RADIO_ITEM* item, int row);
