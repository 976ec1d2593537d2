// The table window of a row array: a scroll window holding the views of every row of the
// array's columns (and their row texts), made by a page and deleted with it. While it lives the
// array points at it, so that the row and cell operations and GetCurrentRow find it.
#pragma once

#include <cstdint>

#include "framework/windows/scroll_window.h"

class FI_ROW_ARRAY;

class TABLE_WINDOW : public SCROLL_WINDOW {
  public:
    // A bordered scroll window at that place and size, ID_TABLE_WINDOW first in its ID chain.
    // Each title given (null: none) becomes a prompt at its place, as wide as its text plus 2.
    // The required level has no effect: the array has no views of its own to grey. The titles
    // are shown uncopied.
    TABLE_WINDOW(FI_ROW_ARRAY* rowArray, std::int16_t requiredLevel, int left, int top, int width,
                 int height, int helpContext, int firstTitleLeft, int firstTitleTop,
                 const char* firstTitle, int secondTitleLeft, int secondTitleTop,
                 const char* secondTitle);
    // The array no longer points at a window that is gone.
    ~TABLE_WINDOW() override;

    // The cell (within a column) and the row of the last cell that took part in an edit.
    std::uint8_t CurrentCell() const;
    std::uint8_t CurrentRow() const;

    FI_ROW_ARRAY* rowArray;
};
