#include "framework/link/radio_window.h"

#include "framework/fields/fi_integer.h"
#include "platform/bios/bios.h"

namespace {

constexpr int MOUSE_IRQ_COM1 = 4;
constexpr int MOUSE_IRQ_COM2 = 3;

int HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 0;
}

}  // namespace

const char* StatusText(int code) {
    for (const STATUS_TEXT_ENTRY* row = STATUS_TEXT_TABLE; row->code != 0; ++row) {
        if (row->code == code) return row->text;
    }
    return nullptr;
}

int MouseComPort() {
    switch (MouseDriverIrq()) {
        case MOUSE_IRQ_COM1:
            return 1;
        case MOUSE_IRQ_COM2:
            return 2;
        default:
            return 0;
    }
}

int CheckDatabaseNumber(int count, FI_INTEGER* field, int& databaseNumber) {
    const std::int32_t value = field != nullptr ? field->GetScaledValue(0) : 0;
    if (count <= 0) return value == 0 || value == 1 ? DATABASE_NO_STEP : DATABASE_NOT_SUPPORTED;
    if (value == 0) {
        databaseNumber = 1;
        return DATABASE_SELECT_FIRST;
    }
    if (value < 0 || value > count) return DATABASE_OUT_OF_RANGE;
    databaseNumber = value;
    return DATABASE_SELECT_CHOSEN;
}

void HexToBytes(char* text) {
    if (text == nullptr) return;
    int out = 0;
    for (int in = 0; text[in] != '\0' && text[in + 1] != '\0'; in += 2) {
        text[out++] = static_cast<char>(HexDigitValue(text[in]) << 4 | HexDigitValue(text[in + 1]));
    }
    text[out] = '\0';
}
