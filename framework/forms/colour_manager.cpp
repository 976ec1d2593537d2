/*
 * Previews colours by changing them for real: a menu command reaches Event, which points the kit's
 * global map or background at the choice, records its name and remakes the sample. Because the
 * globals change at once, the constructor notes the pointers and names it found, and PutBack
 * restores both from those copies. Ok then has only the names left to store. RefreshPalettes is a
 * separate step for objects already made, which it reaches by walking windows and menus
 * recursively.
 */
#include "framework/forms/colour_manager.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "framework/event_codes.h"
#include "framework/files/ini_file.h"
#include "framework/forms/colour_schemes.h"
#include "framework/forms/message_system.h"
#include "framework/windows/access_item.h"
#include "platform/dos/dos_path.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_list_box.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_scroll_bar.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int HELP_CONTEXT = 4;
constexpr const char* TITLE = "Screen Colour Manager";
constexpr const char* ZINC = "ZINC";
constexpr const char* DEFAULT_ENTRY = "DEFAULT";

// The scheme and colour words as the settings file spells them, in keyword order.
constexpr std::size_t KeywordRow(std::string_view text) {
    // Exact, case-sensitive match. A word that is not in the table gives the table's size, which
    // NumberedInOrder rejects at compile time.
    for (std::size_t i = 0; i < std::size(INI_KEYWORD_TABLE); ++i) {
        if (INI_KEYWORD_TABLE[i].text == text) return i;
    }
    return std::size(INI_KEYWORD_TABLE);
}
constexpr std::size_t FIRST_SCHEME_ROW = KeywordRow("BORDEAUX");
constexpr std::size_t FIRST_COLOUR_ROW = KeywordRow("BLACK");

constexpr bool NumberedInOrder(std::size_t first, int count) {
    // A missing word arrives as row 35 of 35 and fails here, before the loop could read past the
    // table. The 16 colours starting at row 19 end exactly at 35 and pass.
    if (first + static_cast<std::size_t>(count) > std::size(INI_KEYWORD_TABLE)) return false;
    for (int n = 0; n < count; ++n) {
        if (INI_KEYWORD_TABLE[first + static_cast<std::size_t>(n)].number != n) return false;
    }
    return true;
}
// SchemeName and ColourName add a number to a first row, which is right only while the words stand
// together and are numbered from 0 without a gap.
static_assert(NumberedInOrder(FIRST_SCHEME_ROW, COLOUR_SCHEME_COUNT));
static_assert(NumberedInOrder(FIRST_COLOUR_ROW, BACKGROUND_COUNT));
// No + 1 here: the palette range holds one command more than there are schemes, because DEFAULT
// takes offset 0. The background range has no such entry.
static_assert(CMD_SET_PALETTE_LAST - CMD_SET_PALETTE == COLOUR_SCHEME_COUNT);
static_assert(CMD_SET_BACKGROUND_LAST - CMD_SET_BACKGROUND + 1 == BACKGROUND_COUNT);

// The number is 0-based and unchecked, so callers must keep it below COLOUR_SCHEME_COUNT. Scheme 2
// reads row 15 + 2 = 17, STEEL.
const char* SchemeName(int scheme) {
    return INI_KEYWORD_TABLE[FIRST_SCHEME_ROW + static_cast<std::size_t>(scheme)].text;
}

const char* ColourName(int colour) {
    return INI_KEYWORD_TABLE[FIRST_COLOUR_ROW + static_cast<std::size_t>(colour)].text;
}

constexpr const char* SAMPLE_ENTRIES[] = {"Antenna", "Battery", "Channel",
                                          "Dial",    "Encoder", "Filter"};

constexpr int BUTTON_FLAGS = BT_SEND_VALUE | BT_NO_TOGGLE | BT_AUTO_SIZE;
constexpr int SUPPORT_FLAGS = OF_BORDER | OF_SUPPORT | OF_TAKES_REGION;

// Queues the event for later instead of handling it inside the caller; without a window or event
// manager it is dropped.
void Put(int type) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    KIT_EVENT event;
    event.type = type;
    KitEventPut(*kitWindowManager->eventManager, event);
}

void CopyName(char (&to)[COLOUR_NAME_SIZE], const char* from) {
    // A longer name is cut to 31 characters; the NUL is written in either case.
    std::snprintf(to, sizeof to, "%s", from);
}

// Makes a new set of objects at each call and keeps no pointer to them; BuildSample hands the
// result to sampleWindow.
KIT_WINDOW* SampleContents() {
    auto* sample = new KIT_WINDOW(0, 0, 54, 12, OF_NO_FLAGS, OAF_NO_MOVE | OAF_NO_SIZE);
    auto* item = new KIT_MENU_BAR_ITEM("Click~Here");
    *item + new KIT_POPUP_ITEM("Option~1") + new KIT_POPUP_ITEM("Option~2") +
        new KIT_POPUP_ITEM("Option~3", MI_NO_FLAGS, BT_NO_FLAGS, OF_NON_SELECTABLE);
    auto* bar = new KIT_MENU_BAR(0, SUPPORT_FLAGS);
    *bar + item;
    *sample + new KIT_BORDER + new KIT_SYSTEM_BUTTON + new KIT_TITLE("Sample Window") + bar;
    *sample + new KIT_STRING(1, 1, 20, "Selectable", KIT_TEXT_LENGTH, STF_NO_FLAGS,
                             OF_BORDER | OF_MARK_ON_ENTRY);
    *sample + new KIT_STRING(22, 1, 20, "Non Selectable", KIT_TEXT_LENGTH, STF_NO_FLAGS,
                             OF_NON_SELECTABLE);
    *sample + new KIT_BUTTON(43, 1, 9, "Clic~k", BT_ON_PRESS);
    auto* combo = new KIT_COMBO_BOX(1, 3, 20, 6);
    *combo + new KIT_SCROLL_BAR(SB_VERTICAL, SUPPORT_FLAGS);
    auto* list = new KIT_VLIST(25, 3, 22, 3);
    *list + new KIT_SCROLL_BAR(SB_VERTICAL, SUPPORT_FLAGS);
    // The combo box and the list each get their own objects, since siblings are chained through
    // NextObject and one object cannot stand in two chains.
    for (const char* entry : SAMPLE_ENTRIES) {
        *combo + new KIT_STRING(0, 0, 20, entry);
        *list + new KIT_BUTTON(0, 0, 22, entry, BT_FLAT | BT_NO_TOGGLE);
    }
    *sample + combo + list;
    return sample;
}

// The program's palette classes (by kit class ID): leaves take the map, containers take it and
// pass it on to what they hold.
bool IsLeaf(int id) {
    return (id >= 1 && id <= 4) || (id >= 6 && id <= 9) || (id >= 11 && id <= 13) || id == 16 ||
           id == 17 || id == 19 || id == 24;
}

bool IsContainer(int id) {
    return id == 15 || id == 23 || id == 1002 || id == 1004 || id == 1005 ||
           (id >= 1007 && id <= 1011);
}

// The class ID decides how far the refresh goes. An object whose ID matches no branch is skipped
// together with whatever it holds.
void RefreshObject(KIT_WINDOW_OBJECT* object) {
    const int id = object->KitClassId();
    if (IsLeaf(id)) {
        object->paletteMap = kitPaletteMap;
    } else if (IsContainer(id)) {
        object->paletteMap = kitPaletteMap;
        // RefreshPalettes treats a window's contents but not the window itself, hence the
        // assignment before it. The two functions call each other down through nested windows.
        if (auto* window = dynamic_cast<KIT_WINDOW*>(object)) RefreshPalettes(window);
        if (auto* text = dynamic_cast<KIT_TEXT*>(object); text != nullptr && text->ScrollBar()) {
            text->ScrollBar()->paletteMap = kitPaletteMap;
        }
    } else if (id == OBJ_MENU_BAR_ITEM) {
        object->paletteMap = kitPaletteMap;
        // The menu needs no test here, as RefreshPalettes returns at once on null.
        if (auto* item = dynamic_cast<KIT_MENU_BAR_ITEM*>(object)) RefreshPalettes(item->Menu());
    } else if (id == OBJ_SYSTEM_BUTTON) {
        object->paletteMap = kitPaletteMap;
        if (auto* button = dynamic_cast<KIT_SYSTEM_BUTTON*>(object)) {
            RefreshPalettes(button->Menu());
        }
    }
}

}  // namespace

// The opened pointers are copied from the globals before a menu choice can alter them. The names
// come from the settings file instead, because a pointer does not tell which word chose it.
COLOUR_MANAGER::COLOUR_MANAGER(const KIT_PALETTE_MAP_ENTRY* builtInMap,
                               const KIT_PALETTE* builtInBackground)
    : FORM_WINDOW(HELP_CONTEXT, TITLE, FORM_FRAME_NORMAL, 7, 2, 70, 16),
      builtInMap(builtInMap),
      builtInBackground(builtInBackground),
      openedMap(kitPaletteMap),
      openedBackground(kitBackgroundPalette) {
    // The result can be ignored: without a file or key the buffer already holds ZINC.
    ReadIniString(INI_FGRNDPALETTE.key, paletteName, sizeof paletteName, ZINC);
    ReadIniString(INI_BGRNDPALETTE.key, backgroundName, sizeof backgroundName, ZINC);
    CopyName(openedPaletteName_, paletteName);
    CopyName(openedBackgroundName_, backgroundName);
    AddMenus();
    // Has to exist before BuildSample, which empties and refills it.
    sampleWindow = new KIT_WINDOW(1, 1, 54, 12, OF_NO_FLAGS, OAF_NO_MOVE | OAF_NO_SIZE);
    *this + sampleWindow;
    BuildSample();
    *this + new KIT_BUTTON(56, 2, 12, " &OK ", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_OK);
    *this + new KIT_BUTTON(56, 4, 12, "&Cancel", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_CANCEL);
    *this + new KIT_BUTTON(56, 6, 12, " E&xit ", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_EXIT);
}

void COLOUR_MANAGER::AddMenus() {
    // Without a bar there is nothing to hang the menus on; the sample and buttons are still made.
    if (printBar == nullptr) return;
    auto* palettes = new KIT_MENU_BAR_ITEM("Pa~lette");
    *palettes + new ACCESS_ITEM(DEFAULT_ENTRY, CMD_SET_PALETTE, 0);
    // Offset 0 is DEFAULT, so scheme n sits at offset n + 1: BORDEAUX at 1, OCEAN at 4. SetPalette
    // takes the 1 off again.
    for (int scheme = 0; scheme < COLOUR_SCHEME_COUNT; ++scheme) {
        *palettes + new ACCESS_ITEM(SchemeName(scheme), CMD_SET_PALETTE + 1 + scheme, 0);
    }
    auto* backgrounds = new KIT_MENU_BAR_ITEM("~Background");
    for (int colour = 0; colour < BACKGROUND_COUNT; ++colour) {
        *backgrounds + new ACCESS_ITEM(ColourName(colour), CMD_SET_BACKGROUND + colour, 0);
    }
    *printBar + palettes + backgrounds;
}

// Objects take the current map when they are made, so the sample shows the colours in force
// once it is made again.
void COLOUR_MANAGER::BuildSample() {
    // The old contents go first, otherwise each colour change would add another sample on top.
    sampleWindow->Destroy();
    *sampleWindow + SampleContents();
}

// Call this after the globals are set, since the new sample takes its map from them.
void COLOUR_MANAGER::ColoursChanged() {
    BuildSample();
    KitScreenChanged();
}

int COLOUR_MANAGER::Event(const KIT_EVENT& event) {
    // By type, not by logical key: CMD_EXIT shares its number with a cell key.
    const int type = event.type;
    if (type >= CMD_SET_BACKGROUND && type <= CMD_SET_BACKGROUND_LAST) {
        SetBackground(type - CMD_SET_BACKGROUND);
        return type;
    }
    if (type >= CMD_SET_PALETTE && type <= CMD_SET_PALETTE_LAST) {
        SetPalette(type - CMD_SET_PALETTE);
        return type;
    }
    switch (type) {
        // Cancel only restores; the window stays open for another try.
        case CMD_CANCEL:
            PutBack();
            return type;
        case CMD_OK:
            Ok();
            return type;
        case CMD_EXIT:
            // The order matters: the colours and names are put back before the close is handled.
            Put(CMD_CANCEL);
            Put(EVT_CLOSE);
            return type;
        case CMD_COLOUR_IGNORED:
            return type;
        default:
            return FORM_WINDOW::Event(event);
    }
}

// Changes the background alone; the scheme and its name stay as chosen.
void COLOUR_MANAGER::SetBackground(int colour) {
    if (const KIT_PALETTE* palette = BackgroundPalette(colour)) kitBackgroundPalette = palette;
    CopyName(backgroundName, ColourName(colour));
    ColoursChanged();
}

// Entry 0 is the kit's own colours, background included; 1 to 4 the schemes.
void COLOUR_MANAGER::SetPalette(int entry) {
    if (entry == 0) {
        kitPaletteMap = builtInMap;
        kitBackgroundPalette = builtInBackground;
        CopyName(paletteName, ZINC);
        CopyName(backgroundName, ZINC);
    } else {
        // Entry 3 becomes scheme 2, STEEL. Unlike DEFAULT, a scheme leaves the background and its
        // name as they are.
        if (const KIT_PALETTE_MAP_ENTRY* map = ColourScheme(entry - 1)) kitPaletteMap = map;
        CopyName(paletteName, SchemeName(entry - 1));
    }
    ColoursChanged();
}

// The names go back with the colours: OK after Cancel must keep what was in force.
void COLOUR_MANAGER::PutBack() {
    kitPaletteMap = openedMap;
    kitBackgroundPalette = openedBackground;
    CopyName(paletteName, openedPaletteName_);
    CopyName(backgroundName, openedBackgroundName_);
    ColoursChanged();
}

void COLOUR_MANAGER::Ok() {
    // The second key is tried only once the first has succeeded. A name the file already holds
    // counts as success without a rewrite.
    const bool written =
        WriteIniString(INI_FGRNDPALETTE.key, paletteName, COLOUR_NAME_SIZE, "") == 0 &&
        WriteIniString(INI_BGRNDPALETTE.key, backgroundName, COLOUR_NAME_SIZE, "") == 0;
    if (!written) {
        ReportOkMessage(INI_NOT_WRITTEN, DosSettingsPath().c_str());
        // The chosen colours stay in force, so the user can press OK again or cancel.
        return;
    }
    Put(EVT_CLOSE);
}

void RefreshPalettes(KIT_WINDOW* window) {
    if (window == nullptr) return;
    for (KIT_WINDOW_OBJECT* o = window->First(); o != nullptr; o = o->NextObject()) {
        RefreshObject(o);
    }
    // Support objects hang on a chain of their own, which the first loop does not reach.
    for (KIT_WINDOW_OBJECT* o = window->SupportFirst(); o != nullptr; o = o->NextObject()) {
        RefreshObject(o);
    }
}
