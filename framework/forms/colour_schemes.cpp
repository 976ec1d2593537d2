/*
 * Holds the colour schemes and screen backgrounds as constant tables and looks them up by keyword
 * number. A scheme is not written out entry by entry: SCHEME_ROWS says which role each object ID
 * and state plays, ROLE_TABLE says what colours a role has in each scheme, and BuildScheme joins
 * the two at compile time. ColourScheme and BackgroundPalette answer null for a number out of
 * range, and ApplySettingsColours relies on that to leave the current colours alone when the
 * settings name none of these.
 */
#include "framework/forms/colour_schemes.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "framework/files/ini_file.h"
#include "platform/kit/kit_codes.h"

namespace {

// What an entry colours; each scheme gives every role one palette.
enum ROLE : std::uint8_t {
    ROLE_PLAIN,
    ROLE_CURRENT,
    ROLE_HOTKEY,
    ROLE_GREYED,
    ROLE_MARKED,
    ROLE_BUTTON,
    ROLE_BUTTON_CURRENT,
    ROLE_BUTTON_HOTKEY,
    ROLE_BUTTON_HOTKEY_CURRENT,
    ROLE_WINDOW,
    ROLE_SCROLL_BAR,
    ROLE_FRAME,
    ROLE_FRAME_ACTIVE,
    ROLE_TITLE,
    ROLE_TITLE_ACTIVE,
    // Not a role but their number, checked against ROLE_TABLE, so a role added above needs a row
    // there too.
    ROLE_COUNT
};

// The program's own palette IDs.
constexpr int PALETTE_2100 = 2100;
constexpr int PALETTE_2101 = 2101;
constexpr int PALETTE_2102 = 2102;
constexpr int PALETTE_2103 = 2103;
constexpr int PALETTE_2104 = 2104;
constexpr int PALETTE_2105 = 2105;
constexpr int PALETTE_2106 = 2106;

// A hot-key letter of an object with no entries of its own shows in the current colours.
constexpr int FIELD_CURRENT = PAL_CURRENT | PAL_HOTKEY | PAL_MARKED;
// Together with FIELD_CURRENT this splits the states of OBJ_WINDOW_OBJECT between two rows, one
// for the current look and one for the plain look.
constexpr int FIELD_PLAIN = PAL_PLAIN | PAL_ACTIVE;

// One line of the pattern shared by all schemes. It names a role instead of a colour, so a change
// of ID or state here reaches the four maps alike.
struct SCHEME_ROW {
    int id;
    int stateMask;
    ROLE role;
};

// The same IDs and states in every scheme, in this order.
constexpr SCHEME_ROW SCHEME_ROWS[] = {
    {OBJ_WINDOW_OBJECT, FIELD_CURRENT, ROLE_CURRENT},
    {OBJ_WINDOW_OBJECT, FIELD_PLAIN, ROLE_PLAIN},
    {OBJ_BUTTON, PAL_HOTKEY | PAL_CURRENT, ROLE_BUTTON_HOTKEY_CURRENT},
    {OBJ_BUTTON, PAL_CURRENT, ROLE_BUTTON_CURRENT},
    {OBJ_BUTTON, PAL_HOTKEY, ROLE_BUTTON_HOTKEY},
    {OBJ_BUTTON, PAL_PLAIN, ROLE_BUTTON},
    {PALETTE_2106, PAL_PLAIN, ROLE_PLAIN},
    {PALETTE_2106, PAL_CURRENT, ROLE_CURRENT},
    {PALETTE_2106, PAL_HOTKEY, ROLE_HOTKEY},
    {PALETTE_2106, PAL_NON_SELECTABLE, ROLE_GREYED},
    {PALETTE_2106, PAL_ACTIVE, ROLE_PLAIN},
    {PALETTE_2106, PAL_MARKED, ROLE_MARKED},
    {OBJ_WINDOW, PAL_ALL_STATES, ROLE_WINDOW},
    {KIT_PALETTE_KEY_1001, PAL_ALL_STATES, ROLE_WINDOW},
    {KIT_PALETTE_KEY_23, PAL_ALL_STATES, ROLE_WINDOW},
    {OBJ_TEXT, PAL_ALL_STATES, ROLE_WINDOW},
    {OBJ_SCROLL_BAR, PAL_ALL_STATES, ROLE_SCROLL_BAR},
    {OBJ_VLIST, PAL_ALL_STATES, ROLE_WINDOW},
    {PALETTE_2105, PAL_ALL_STATES, ROLE_WINDOW},
    {KIT_PALETTE_KEY_11, PAL_CURRENT, ROLE_CURRENT},
    {KIT_PALETTE_KEY_11, PAL_PLAIN, ROLE_PLAIN},
    {OBJ_BORDER, PAL_ACTIVE, ROLE_FRAME_ACTIVE},
    {OBJ_BORDER, PAL_PLAIN, ROLE_FRAME},
    {OBJ_TITLE, PAL_ACTIVE, ROLE_TITLE_ACTIVE},
    {OBJ_TITLE, PAL_PLAIN, ROLE_TITLE},
    {OBJ_MINIMIZE_BUTTON, PAL_ACTIVE, ROLE_TITLE_ACTIVE},
    {OBJ_MINIMIZE_BUTTON, PAL_PLAIN, ROLE_TITLE},
    {OBJ_SYSTEM_BUTTON, PAL_ACTIVE, ROLE_TITLE_ACTIVE},
    {OBJ_SYSTEM_BUTTON, PAL_PLAIN, ROLE_TITLE},
    {OBJ_MAXIMIZE_BUTTON, PAL_ACTIVE, ROLE_TITLE_ACTIVE},
    {OBJ_MAXIMIZE_BUTTON, PAL_PLAIN, ROLE_TITLE},
    {OBJ_MAXIMIZE_BUTTON, PAL_CURRENT, ROLE_CURRENT},
    {PALETTE_2100, PAL_ALL_STATES, ROLE_WINDOW},
    {PALETTE_2101, PAL_ALL_STATES, ROLE_FRAME},
    {PALETTE_2102, PAL_ALL_STATES, ROLE_WINDOW},
    {PALETTE_2103, PAL_ALL_STATES, ROLE_FRAME_ACTIVE},
    {PALETTE_2104, PAL_ALL_STATES, ROLE_WINDOW},
};
// BuildScheme reads exactly COLOUR_SCHEME_ENTRIES rows and puts the end entry right after them. A
// row added or removed therefore needs the constant changed with it, or this stops the build.
static_assert(std::size(SCHEME_ROWS) == COLOUR_SCHEME_ENTRIES);

// The text colours by number.
enum COLOUR : std::uint8_t {
    // The order is fixed: the values 0 to 15 equal the numbers of the same words in
    // INI_KEYWORD_TABLE and the positions in BACKGROUNDS. YELLOW, for one, is 14 in all three.
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};

// One column per scheme. RoleColour lists the columns in scheme number order, so a new scheme
// needs a member here, a place there and a column in every row below.
struct ROLE_COLOURS {
    ROLE role;
    KIT_PALETTE bordeaux;
    KIT_PALETTE harvest;
    KIT_PALETTE steel;
    KIT_PALETTE ocean;
};

// {foreground, background} of each role in BORDEAUX, HARVEST, STEEL and OCEAN.
constexpr ROLE_COLOURS ROLE_TABLE[] = {
    {ROLE_PLAIN, {WHITE, RED}, {BLACK, BROWN}, {BLACK, LIGHTGRAY}, {WHITE, BLUE}},
    {ROLE_CURRENT, {RED, LIGHTGRAY}, {YELLOW, BLACK}, {WHITE, BLUE}, {BLUE, LIGHTCYAN}},
    {ROLE_HOTKEY, {YELLOW, RED}, {YELLOW, BROWN}, {RED, LIGHTGRAY}, {YELLOW, BLUE}},
    {ROLE_GREYED, {LIGHTRED, RED}, {DARKGRAY, BROWN}, {DARKGRAY, LIGHTGRAY}, {LIGHTBLUE, BLUE}},
    {ROLE_MARKED, {WHITE, BLACK}, {BROWN, YELLOW}, {LIGHTGRAY, BLACK}, {BLUE, WHITE}},
    {ROLE_BUTTON, {BLACK, LIGHTGRAY}, {BLACK, YELLOW}, {WHITE, DARKGRAY}, {BLACK, CYAN}},
    {ROLE_BUTTON_CURRENT, {WHITE, MAGENTA}, {WHITE, GREEN}, {WHITE, BLUE}, {WHITE, LIGHTBLUE}},
    {ROLE_BUTTON_HOTKEY, {RED, LIGHTGRAY}, {RED, YELLOW}, {YELLOW, DARKGRAY}, {YELLOW, CYAN}},
    {ROLE_BUTTON_HOTKEY_CURRENT,
     {YELLOW, MAGENTA},
     {YELLOW, GREEN},
     {YELLOW, BLUE},
     {YELLOW, LIGHTBLUE}},
    {ROLE_WINDOW, {WHITE, RED}, {BLACK, BROWN}, {BLACK, LIGHTGRAY}, {WHITE, BLUE}},
    {ROLE_SCROLL_BAR,
     {LIGHTGRAY, MAGENTA},
     {YELLOW, GREEN},
     {LIGHTGRAY, DARKGRAY},
     {LIGHTCYAN, CYAN}},
    {ROLE_FRAME, {LIGHTGRAY, RED}, {LIGHTGRAY, BROWN}, {DARKGRAY, LIGHTGRAY}, {LIGHTGRAY, BLUE}},
    {ROLE_FRAME_ACTIVE, {WHITE, RED}, {YELLOW, BROWN}, {WHITE, LIGHTGRAY}, {WHITE, BLUE}},
    {ROLE_TITLE,
     {LIGHTGRAY, MAGENTA},
     {LIGHTGRAY, GREEN},
     {LIGHTGRAY, DARKGRAY},
     {LIGHTGRAY, CYAN}},
    {ROLE_TITLE_ACTIVE, {WHITE, MAGENTA}, {YELLOW, GREEN}, {WHITE, BLUE}, {WHITE, CYAN}},
};
// Only the number of rows is checked. Each role needs a row of its own, because RoleColour takes
// the first match and gives an empty palette to a role it cannot find.
static_assert(std::size(ROLE_TABLE) == ROLE_COUNT);

using SCHEME = std::array<KIT_PALETTE_MAP_ENTRY, COLOUR_SCHEME_ENTRIES + 1>;

// Finds the role's row, then picks the scheme's column: ROLE_HOTKEY with scheme 2 gives steel, RED
// on LIGHTGRAY. The scheme must be 0 to 3; as the maps are constants, an index outside that fails
// to compile.
constexpr KIT_PALETTE RoleColour(ROLE role, int scheme) {
    for (const ROLE_COLOURS& row : ROLE_TABLE) {
        if (row.role != role) continue;
        const KIT_PALETTE byScheme[] = {row.bordeaux, row.harvest, row.steel, row.ocean};
        return byScheme[scheme];
    }
    return KIT_PALETTE{};
}

// Copies the ID and state of each row in order and replaces its role by the scheme's colours. Row
// 0 with scheme 0 becomes OBJ_WINDOW_OBJECT, FIELD_CURRENT, RED on LIGHTGRAY.
constexpr SCHEME BuildScheme(int scheme) {
    SCHEME map{};
    for (int i = 0; i < COLOUR_SCHEME_ENTRIES; ++i) {
        const SCHEME_ROW& row = SCHEME_ROWS[i];
        map[i] = {row.id, row.stateMask, RoleColour(row.role, scheme)};
    }
    // ColourScheme hands out a bare pointer without a length, so the map carries its own end mark:
    // the extra entry with ID -1, after the 37 real ones.
    map[COLOUR_SCHEME_ENTRIES] = {-1, 0, KIT_PALETTE{}};
    return map;
}

// In keyword order: BORDEAUX 0, HARVEST 1, STEEL 2, OCEAN 3.
constexpr SCHEME SCHEMES[COLOUR_SCHEME_COUNT] = {BuildScheme(0), BuildScheme(1), BuildScheme(2),
                                                 BuildScheme(3)};

// The screen background of each colour number, with a foreground that stays readable on it.
constexpr KIT_PALETTE BACKGROUNDS[] = {
    {LIGHTGRAY, BLACK}, {WHITE, BLUE},         {WHITE, GREEN},      {BLACK, CYAN},
    {WHITE, RED},       {WHITE, MAGENTA},      {WHITE, BROWN},      {BLACK, LIGHTGRAY},
    {WHITE, DARKGRAY},  {BLACK, LIGHTBLUE},    {BLACK, LIGHTGREEN}, {BLACK, LIGHTCYAN},
    {BLACK, LIGHTRED},  {BLACK, LIGHTMAGENTA}, {BLACK, YELLOW},     {BLACK, WHITE},
};
// Lets BackgroundPalette test a number against BACKGROUND_COUNT alone and still stay inside the
// table.
static_assert(std::size(BACKGROUNDS) == BACKGROUND_COUNT);

// The number the keyword table gives to ZINC. It lies outside both the scheme and the background
// range, so looking it up yields null and the kit's colours stay.
constexpr std::int16_t ZINC = 255;

}  // namespace

// The map is static constant data: the pointer stays valid for the whole run and must not be
// freed. That is why the colour manager can keep one and put it back later.
const KIT_PALETTE_MAP_ENTRY* ColourScheme(int number) {
    if (number < 0 || number >= COLOUR_SCHEME_COUNT) return nullptr;
    return SCHEMES[number].data();
}

const KIT_PALETTE* BackgroundPalette(int number) {
    // Negative numbers are refused as well, since the parameter is signed and would index before
    // the table.
    if (number < 0 || number >= BACKGROUND_COUNT) return nullptr;
    return &BACKGROUNDS[number];
}

// Only the colour manager writes these keys, with valid words; but any keyword fits any key, so
// a hand-edited "WHITE" scheme must not index past the four maps.
void ApplySettingsColours() {
    std::int16_t scheme = ZINC;
    std::int16_t background = ZINC;
    // The results are not needed: with no file, no key or an unknown word, the number is ZINC.
    ReadIniValue(INI_FGRNDPALETTE.key, scheme, ZINC);
    ReadIniValue(INI_BGRNDPALETTE.key, background, ZINC);
    // Each setting is applied on its own, so one without a match does not hold back the other.
    // OCEAN reads as 3 and selects the fourth map; as a background the same 3 would select BLACK
    // on CYAN.
    if (const KIT_PALETTE_MAP_ENTRY* map = ColourScheme(scheme)) kitPaletteMap = map;
    if (const KIT_PALETTE* palette = BackgroundPalette(background)) kitBackgroundPalette = palette;
}
