// The K6580 subaudible signalling tables: the CTCSS tones with the codes the radio knows them by,
// and the DCS codes, whose code sent to the radio is the row index, not the octal number. The
// channel pages and the preset channel signalling share the lookups. Both tables are constant.
#pragma once

#include <cstdint>
#include <string>

struct CTCSS_ROW {
    std::int16_t code;
    char text[6];
    std::int16_t tenths;  // the tone in tenths of Hz
};

// Row 0 is the no-tone row; rows 1 to 38 hold the codes 0 to 37.
inline constexpr CTCSS_ROW ctcssTable[] = {
    {127, "0", 0},       {0, "67.0", 670},    {1, "71.9", 719},    {2, "74.4", 744},
    {3, "77.0", 770},    {4, "79.7", 797},    {5, "82.5", 825},    {6, "85.4", 854},
    {7, "88.5", 885},    {8, "91.5", 915},    {9, "94.8", 948},    {10, "97.4", 974},
    {11, "100.0", 1000}, {12, "103.5", 1035}, {13, "107.2", 1072}, {14, "110.9", 1109},
    {15, "114.8", 1148}, {16, "118.8", 1188}, {17, "123.0", 1230}, {18, "127.3", 1273},
    {19, "131.8", 1318}, {20, "136.5", 1365}, {21, "141.3", 1413}, {22, "146.2", 1462},
    {23, "151.4", 1514}, {24, "156.7", 1567}, {25, "162.2", 1622}, {26, "167.9", 1679},
    {27, "173.8", 1738}, {28, "179.9", 1799}, {29, "186.2", 1862}, {30, "192.8", 1928},
    {31, "203.5", 2035}, {32, "210.7", 2107}, {33, "218.1", 2181}, {34, "225.7", 2257},
    {35, "233.6", 2336}, {36, "241.8", 2418}, {37, "250.3", 2503},
};
inline constexpr int CTCSS_ROW_COUNT = sizeof(ctcssTable) / sizeof(ctcssTable[0]);
inline constexpr std::int16_t CTCSS_NO_TONE = 127;

struct DCS_ROW {
    std::int16_t code;  // equal to the row index
    char text[4];       // the octal code
};

// Rows 0 to 105, then the closing row (code 127, "0") that ends every search and never matches.
inline constexpr DCS_ROW dcsTable[] = {
    {0, "023"},   {1, "025"},  {2, "026"},   {3, "031"},   {4, "032"},   {5, "043"},   {6, "047"},
    {7, "051"},   {8, "054"},  {9, "065"},   {10, "071"},  {11, "072"},  {12, "073"},  {13, "074"},
    {14, "114"},  {15, "115"}, {16, "116"},  {17, "125"},  {18, "131"},  {19, "132"},  {20, "134"},
    {21, "143"},  {22, "152"}, {23, "155"},  {24, "156"},  {25, "162"},  {26, "165"},  {27, "172"},
    {28, "174"},  {29, "205"}, {30, "223"},  {31, "226"},  {32, "243"},  {33, "244"},  {34, "245"},
    {35, "251"},  {36, "261"}, {37, "263"},  {38, "265"},  {39, "271"},  {40, "306"},  {41, "311"},
    {42, "315"},  {43, "331"}, {44, "343"},  {45, "346"},  {46, "351"},  {47, "364"},  {48, "365"},
    {49, "371"},  {50, "411"}, {51, "412"},  {52, "413"},  {53, "423"},  {54, "431"},  {55, "432"},
    {56, "445"},  {57, "464"}, {58, "465"},  {59, "466"},  {60, "503"},  {61, "506"},  {62, "516"},
    {63, "532"},  {64, "546"}, {65, "565"},  {66, "606"},  {67, "612"},  {68, "624"},  {69, "627"},
    {70, "631"},  {71, "632"}, {72, "654"},  {73, "662"},  {74, "664"},  {75, "703"},  {76, "712"},
    {77, "723"},  {78, "731"}, {79, "732"},  {80, "734"},  {81, "743"},  {82, "754"},  {83, "017"},
    {84, "036"},  {85, "050"}, {86, "053"},  {87, "122"},  {88, "145"},  {89, "212"},  {90, "225"},
    {91, "246"},  {92, "252"}, {93, "255"},  {94, "266"},  {95, "274"},  {96, "325"},  {97, "332"},
    {98, "356"},  {99, "446"}, {100, "452"}, {101, "454"}, {102, "455"}, {103, "462"}, {104, "523"},
    {105, "526"}, {127, "0"},
};
// The rows that hold a code, without the closing row.
inline constexpr int DCS_CODE_COUNT = sizeof(dcsTable) / sizeof(dcsTable[0]) - 1;

// Buffers of the two text forms: five characters and the NUL.
inline constexpr int TONE_TEXT_SIZE = 6;

// The ctcssTable row whose tone equals tenths (first match), or -1.
int CtcssRowOfTenths(std::int16_t tenths);
// The code of that row (0-37, 127 for the no-tone row), or -1.
int CtcssCodeOfTenths(std::int16_t tenths);
// The tone of a code right-aligned in five characters (" 67.0", "100.0", "    0" for 127). A code
// the table does not hold (a damaged item can carry 38-126) gives five blanks and the result 0;
// a known code gives 1.
int CtcssCodeToText(int code, char* buffer);
// The dcsTable index whose octal text equals text exactly, or -1 ("0" gives -1).
int DcsIndexOfText(const char* text);
// The code of that row (equal to the index), or -1.
int DcsCodeOfText(const char* text);
// The octal text of an index right-aligned in five characters ("  023"). An index the table does
// not hold gives five blanks and the result 0; a known index gives 1.
int DcsIndexToText(int index, char* buffer);
// The place of the first decimal digit in text, or of its end.
const char* SkipToDigits(const char* text);
// The row and the code of a tone as the user types it: the text's leading decimal number times
// ten, rounded down, so "67", "67.0" and "67.09" all find 67.0 Hz and "67.1" finds nothing (-1);
// an empty text finds the no-tone row (code 127).
int CtcssRowOfText(const char* text);
int CtcssCodeOfText(const char* text);

// For the decoders of signalling bytes from a file or a radio: a code the tables do not hold is
// read as no tone and reported once, at its first sighting after ResetUnknownToneReport (each
// decoder calls it when it starts), so that a damaged item brings one message, not one per
// record. 1 when this call showed the message, else 0.
int ReportUnknownToneCode(int code);
void ResetUnknownToneReport();

// The stored form of a signalling code read from a radio or a file: "D" and the octal code of a
// DCS index ("D  023"), "C" and the tone of a CTCSS code ("C 67.0"); the no-tone code gives none
// (""), and so does a code the tables do not hold, which is reported (ReportUnknownToneCode).
std::string DcsStoredText(int index);
std::string CtcssStoredText(int code);
