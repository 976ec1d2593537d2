// The texts the K6580 shows on its display, in the three languages it speaks: a constant table
// that the Specifications page sends to the radio as item 24 in the language chosen.
#pragma once

// A text has at most 16 characters; its cell is NUL-padded.
inline constexpr int RADIO_MESSAGE_SIZE = 17;
inline constexpr int RADIO_MESSAGE_ROWS = 62;

// The columns, in the table's order (not the order of the language choice).
enum K6580_MESSAGE_COLUMN { MESSAGE_ENGLISH = 0, MESSAGE_FRENCH = 1, MESSAGE_GERMAN = 2 };

struct K6580_RADIO_MESSAGE {
    char text[3][RADIO_MESSAGE_SIZE];
};

// Rows 0 to 60 hold the texts (leading and trailing blanks are theirs); the empty row 61 ends
// the list and is never sent.
extern const K6580_RADIO_MESSAGE radioMessageTable[RADIO_MESSAGE_ROWS];
