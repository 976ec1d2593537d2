#include "tools/k6580/k6580_status_display.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_codecs.h"

namespace {

constexpr const char* CHARACTERS_MESSAGE =
    "ERROR! The status message entered contains invalid characters.";
constexpr const char* MESSAGE_USED_MESSAGE =
    "ERROR! The status message entered is already used by another status number.";

// Besides the letters and digits, what a message may hold.
constexpr const char* MESSAGE_SIGNS = " *+-/\\<>";
constexpr std::size_t MESSAGE_TEXT_SIZE = STATUS_RECORD_SIZE + 1;
constexpr int LAST_ROW = 99;

int CurrentRow() {
    return statDisp->GetCurrentRow();
}

int RowsInUse() {
    return statDisp->RowsInUse();
}

void ShowNumber(int row) {
    statDisp_no->SetStoredValue(row, row);
    RefreshCell(statDisp_no, row);
    GreyCell(statDisp_no, row);
}

// A status is the row's place: rows inserted or deleted renumber the rest.
void NumberRows() {
    for (int row = 0; row < RowsInUse(); ++row) ShowNumber(row);
}

bool MessageHeldByAnother(const char* message, int leftOut) {
    for (int row = 0; row < RowsInUse(); ++row)
        if (row != leftOut && SameText(statDisp_msg->GetValue(row), message)) return true;
    return false;
}

std::string NameOf(int row) {
    return "STATUS" + std::to_string(row);
}

}  // namespace

std::int32_t DefaultStatDispNo() {
    const int rows = RowsInUse();
    if (rows == 0) return 0;
    NumberRows();
    // The new row comes below the current one; alone, it is row 0.
    return rows > 1 ? std::min(CurrentRow() + 1, rows - 1) : 0;
}

char* DefaultStatDispMsg(char* buffer) {
    const int rows = RowsInUse();
    // At most 100 rows: "STATUS99" fills the cell.
    buffer[NameOf(rows > 0 ? rows - 1 : 0).copy(buffer, MESSAGE_TEXT_SIZE - 1)] = '\0';
    return buffer;
}

std::int16_t CheckStatDispMsg(std::int16_t reason) {
    const int row = CurrentRow();
    const int rows = RowsInUse();
    if (reason == SYS_CURRENT || reason == CMD_VALIDATE) {
        const std::int32_t statuses = maxStatusDigit->GetStoredValue(0);
        if (rows != 0 && rows != statuses) {
            NumberRows();
        } else if (rows == statuses && row != LAST_ROW && row + 1 < rows) {
            ShowNumber(row + 1);
        }
    }
    char* message = statDisp_msg->GetValue(row);
    UpperCaseInPlace(message);
    if (!HasOnlyCharacters(message, MESSAGE_SIGNS))
        return RefuseEdit(statDisp_msg, CHARACTERS_MESSAGE);
    if (MessageHeldByAnother(message, row)) return RefuseEdit(statDisp_msg, MESSAGE_USED_MESSAGE);
    RefreshCell(statDisp_msg, row);
    return 0;
}

std::int16_t EncodeStatusMessages(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    if (!IsSelcallFitted()) return 0;
    const int rows = std::min(RowsInUse(), statDisp->MaximumRows());
    for (int row = 0; row < rows; ++row) {
        const char* message = statDisp_msg->GetValue(row);
        const int length = static_cast<int>(std::strlen(message));
        for (int k = 0; k < STATUS_RECORD_SIZE; ++k)
            item->OrData(STATUS_RECORD_SIZE * row + k,
                         static_cast<std::uint8_t>(k < length ? message[k] : ' '));
    }
    item->cursor = static_cast<std::uint16_t>(STATUS_RECORD_SIZE * rows);
    return 0;
}

void DecodeStatusMessages(RADIO_ITEM* item, FI_ITEM*, int) {
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
    if (!IsSelcallFitted()) return;
    const int whole = item->GetSize() / STATUS_RECORD_SIZE;
    const int rows = RowsInUse();
    // A record the item cuts short is not read, and is reported.
    if (whole < rows && item->GetSize() % STATUS_RECORD_SIZE != 0)
        ItemHolds(*item, STATUS_RECORD_SIZE * (whole + 1));
    for (int row = 0; row < rows; ++row) {
        std::string message;
        for (int k = 0; row < whole && k < STATUS_RECORD_SIZE; ++k) {
            const int c = ItemByte(*item, STATUS_RECORD_SIZE * row + k);
            if (c == 0) break;
            message += static_cast<char>(c);
        }
        StoreDecodedText(statDisp_msg, row < whole ? message : NameOf(row), row);
        statDisp_no->SetStoredValue(row, row);
    }
    GreyField(statDisp_no);
}
