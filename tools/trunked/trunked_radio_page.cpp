#include "tools/trunked/trunked_radio_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "platform/kit/kit_codes.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

constexpr const char* NOT_SET = "Not Set";
constexpr const char* SET = "Set";
constexpr long LARGEST_CBSN = 16777215;
constexpr const char* NOT_SET_OPTION = "ERROR! 'Not Set' is not a valid option.";
constexpr const char* CBSN_RANGE = "ERROR! A valid CBSN is from 1 to 16777215.";
constexpr const char* CHASSIS_CHARACTERS =
    "ERROR! Invalid characters found in Chassis Serial Number or all Eight characters were not "
    "used.";
// One text as the message box shows it; the blanks wrap it onto a second line.
constexpr const char* DISPLAY_TEXT_CHARACTERS =
    "ERROR! This may include the characters A to Z  0 to 9 '*' '/' '' '+' '-' '<' '>' '!' '#' "
    "'$' '%' '&' '(' ')' ';'                                              ':' '?' '.' ',' '=' "
    "'@' ''' a space and quotation marks.";
constexpr unsigned char FIRST_NAME_CHARACTER = 0x20;
constexpr unsigned char LAST_NAME_CHARACTER = 0x5A;
// a, o and u umlaut and n tilde of the PC code page, which the radio's display shows.
constexpr unsigned char ACCENTED_LETTERS[] = {0x84, 0x94, 0x81, 0xA4};

constexpr int ESN_BYTES = 6;
constexpr int NETWORK_STATES = 4;
constexpr std::int16_t ENABLED = 1;
constexpr std::int16_t CONFIGURATION_NOT_SET = 4;

bool IsNameCharacter(unsigned char ch) {
    if (ch >= FIRST_NAME_CHARACTER && ch <= LAST_NAME_CHARACTER) return true;
    return std::find(std::begin(ACCENTED_LETTERS), std::end(ACCENTED_LETTERS), ch) !=
           std::end(ACCENTED_LETTERS);
}

// The item's bytes from `from` as a text of at most maxLength characters; a 0 byte ends it.
std::string ItemText(const RADIO_ITEM& item, int from, int count, int maxLength) {
    std::string text;
    const int end = std::min(item.GetSize(), from + std::min(count, maxLength));
    for (int index = from; index < end; ++index) {
        const int byte = item.GetBuffer()[index];
        if (byte == 0) break;
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

FI_BUTT* NetworkState(int k) {
    FI_BUTT* const states[NETWORK_STATES] = {networkOneEnabled, networkTwoEnabled,
                                             networkThreeEnabled, networkFourEnabled};
    return states[k];
}

}  // namespace

int ItemByte(const RADIO_ITEM& item, int index) {
    if (index < 0 || index >= item.GetSize()) return 0;
    return item.GetBuffer()[index];
}

std::int16_t CheckCbsn() {
    const char* text = cbsn->GetValue(0);
    if (std::strcmp(text, NOT_SET) == 0) {
        PostFieldMessage(cbsn, NOT_SET_OPTION, nullptr);
        return -1;
    }
    if (std::strcmp(text, SET) == 0) return 0;
    const long number = std::strtol(text, nullptr, 10);
    if (number < 1 || number > LARGEST_CBSN) {
        PostFieldMessage(cbsn, CBSN_RANGE, nullptr);
        return -1;
    }
    return 0;
}

std::int16_t CheckChassisSrlNum() {
    for (const char* ch = chassisSrlNum->GetValue(0); *ch != '\0'; ++ch) {
        const auto byte = static_cast<unsigned char>(*ch);
        if (byte < 32 || byte == 127) {
            PostFieldMessage(chassisSrlNum, CHASSIS_CHARACTERS, nullptr);
            return -1;
        }
    }
    return 0;
}

std::int16_t CheckDisplayText(FI_STRING* field, std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    char* text = field->GetValue(0);
    UpperCaseInPlace(text);
    RefreshCell(field, 0);
    for (const char* ch = text; *ch != '\0'; ++ch) {
        if (!IsNameCharacter(static_cast<unsigned char>(*ch))) {
            PostFieldMessage(field, DISPLAY_TEXT_CHARACTERS, nullptr);
            return -1;
        }
    }
    return 0;
}

std::int16_t CheckNetworkName(std::int16_t reason) {
    return CheckDisplayText(networkName, reason);
}

void DecodeEsn(RADIO_ITEM* item, FI_ITEM*, int) {
    manfCode->SetStoredValue(ItemByte(*item, 0), 0);
    modelCode->SetStoredValue(ItemByte(*item, 1), 0);
    const std::int32_t serial =
        ((ItemByte(*item, 2) & 0x03) << 16) | (ItemByte(*item, 3) << 8) | ItemByte(*item, 4);
    esn->SetStoredValue(serial, 0);
    item->cursor = ESN_BYTES;
}

void DecodeChassisSrlNum(RADIO_ITEM* item, FI_ITEM*, int) {
    const int from = item->cursor;
    const std::string text =
        ItemText(*item, from, item->GetSize() - from, chassisSrlNum->MaxLength());
    chassisSrlNum->SetValue(text.c_str(), 0);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

void DecodeCbsn(RADIO_ITEM* item, FI_ITEM*, int) {
    const long number = (ItemByte(*item, 0) << 16) | (ItemByte(*item, 1) << 8) | ItemByte(*item, 2);
    cbsn->SetValue(number == 0 ? NOT_SET : std::to_string(number).c_str(), 0);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

void DecodeEssn(RADIO_ITEM* item, FI_ITEM*, int) {
    essn->SetValue(ItemByte(*item, 0) != 0 ? SET : NOT_SET, 0);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

void DecodeConfiguration(RADIO_ITEM* item, FI_ITEM*, int) {
    const int value = ItemByte(*item, 0);
    configuration->SetValue(static_cast<std::int16_t>(value <= 3 ? value : CONFIGURATION_NOT_SET),
                            0);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

void DecodeNetworkOneEnabled(RADIO_ITEM* item, FI_ITEM*, int) {
    const int bits = ItemByte(*item, 0);
    for (int k = 0; k < NETWORK_STATES; ++k)
        NetworkState(k)->SetValue(static_cast<std::int16_t>((bits >> k) & 1), 0);
    item->cursor = 1;
}

std::int16_t EncodeNetworkOneEnabled(FI_ITEM*, RADIO_ITEM* item, int) {
    int bits = 0;
    for (int k = 0; k < NETWORK_STATES; ++k)
        if (NetworkState(k)->GetValue(0) == ENABLED) bits |= 1 << k;
    item->OrData(0, static_cast<std::uint8_t>(bits));
    item->cursor = 1;
    return 0;
}

void DecodeNetworkName(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::string text = ItemText(*item, 0, item->GetSize() - 1, networkName->MaxLength());
    networkName->SetValue(text.c_str(), 0);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

std::int16_t EncodeNetworkName(FI_ITEM*, RADIO_ITEM* item, int) {
    const char* text = networkName->GetValue(0);
    const int length = std::min(static_cast<int>(std::strlen(text)), item->GetSize() - 1);
    for (int k = 0; k < length; ++k) item->OrData(k, static_cast<std::uint8_t>(text[k]));
    item->cursor = static_cast<std::uint16_t>(std::max(length, 0) + 1);
    return 0;
}
