/*
 * Small helpers for the rules that accept a null pointer: a null item shows no text, a null column
 * counts as row 0 and a null text is left alone.
 */
#include "tools/k6570/k6570_rule_support.h"

#include <cstring>

bool Shows(FI_ENUM* item, const char* text, int cell) {
    return item != nullptr && std::strcmp(item->GetEnumString(cell), text) == 0;
}

int EditedRow(const FI_ITEM* column) {
    return column != nullptr ? column->RowOf(column->currentCell) : 0;
}

void UpperCase(char* text) {
    for (; text != nullptr && *text != '\0'; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}
