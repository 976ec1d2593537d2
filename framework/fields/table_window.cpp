/*
 * Ties a scroll window to the row array whose rows it shows. The constructor enters the window in
 * the array and resets the array's current cell and row to 0; the destructor takes it out again.
 * The position is kept in the array, so the window only reads it.
 */
#include "framework/fields/table_window.h"

#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_row_array.h"
#include "framework/windows/form_prompt.h"

namespace {

void AddTitle(TABLE_WINDOW& table, int left, int top, const char* text) {
    if (text == nullptr) return;
    table + new FORM_PROMPT(left, top, static_cast<int>(std::strlen(text)) + 2, text);
}

}  // namespace

TABLE_WINDOW::TABLE_WINDOW(FI_ROW_ARRAY* rowArray, std::int16_t /*requiredLevel*/, int left,
                           int top, int width, int height, int helpContext, int firstTitleLeft,
                           int firstTitleTop, const char* firstTitle, int secondTitleLeft,
                           int secondTitleTop, const char* secondTitle)
    : SCROLL_WINDOW(left, top, width, height, OF_BORDER, OAF_NO_FLAGS, helpContext),
      rowArray(rowArray) {
    PrependId(ID_TABLE_WINDOW);
    // A window without an array is allowed; its current cell and row then read 0.
    if (rowArray != nullptr) {
        rowArray->tableWindow = this;
        rowArray->tableCurrentCell = 0;
        rowArray->tableCurrentRow = 0;
    }
    AddTitle(*this, firstTitleLeft, firstTitleTop, firstTitle);
    AddTitle(*this, secondTitleLeft, secondTitleTop, secondTitle);
}

TABLE_WINDOW::~TABLE_WINDOW() {
    // Another window may have entered itself for the same array since, and its entry must stay.
    if (rowArray != nullptr && rowArray->tableWindow == this) rowArray->tableWindow = nullptr;
}

std::uint8_t TABLE_WINDOW::CurrentCell() const {
    return rowArray != nullptr ? rowArray->tableCurrentCell : 0;
}

std::uint8_t TABLE_WINDOW::CurrentRow() const {
    return rowArray != nullptr ? rowArray->tableCurrentRow : 0;
}
