/*
 * Builds the two items that carry the radio's menu words and messages in the chosen language. The
 * database version, held down to the newest table, picks the rows, and the language picks the
 * column, with a short list of French texts that differ in some versions. The chosen texts are
 * then turned into six-bit display codes, each text closed by a zero code, and packed into the
 * item without gaps. Selection and packing are separate steps, so the lists of texts can be had
 * without an item.
 */
#include "tools/trunked/trunked_display_texts.h"

#include <algorithm>
#include <span>

#include "framework/fields/fi_enum.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

namespace {

// Bit n stands for database version n, so the tests shift 1 by the version, and V123 is 0x0E. A
// byte has room up to version 7.
constexpr std::uint8_t V1 = 1 << 1;
constexpr std::uint8_t V2 = 1 << 2;
constexpr std::uint8_t V3 = 1 << 3;
constexpr std::uint8_t V4 = 1 << 4;
constexpr std::uint8_t V123 = V1 | V2 | V3;
constexpr std::uint8_t V1234 = V123 | V4;

// The newest table of each kind serves every later database version.
constexpr int NEWEST_MENU_TABLE = 3;
// Goes up together with the last V bit used in the message table: versions are held down to this
// number, so a higher bit would not be reached.
constexpr int NEWEST_MESSAGE_TABLE = 4;

}  // namespace

// clang-format off
constexpr DISPLAY_TEXT_ROW menuTexts[MENU_TEXT_ROWS] = {
    /*  1 */ {"AUXILIARY",     "AUXILIAIRE",    "EXTERN",        V123},
    /*  2 */ {"CALL QUEUING",  "MISE MEM APP",  "RUFSPEICHER",   V123},
    /*  3 */ {"HANDSET MODE",  "COMBINE TEL",   "TELEFONMODUS",  V123},
    /*  4 */ {"KEY BEEPS",     "BIP TOUCHES",   "TASTENPIEP",    V123},
    /*  5 */ {"KEYPAD LOCK",   "BLOCAGE CLAV",  "TASTENSPERRE",  V123},
    /*  6 */ {"NIGHT USE",     "UTIL DE NUIT",  "BELEUCHTUNG",   V123},
    /*  7 */ {"QUIET MODE",    "REFUS APPELS",  "RUHEMODUS",     V123},
    /*  8 */ {"TX LOW POWER",  "PUIS REDUITE",  "KLEINLEISTG",   V123},
    /*  9 */ {"PTT REDIAL",    "APP ALTERNAT",  "WAHLWIEDERH",   V123},
    /* 10 */ {"INTERNAL MIC",  "MICRO INTER.",  "INT.MIKROFON",  V2 | V3},
    /* 11 */ {"EXT. SPEAKER",  "H.P. EXTERNE",  "EXT LAUTSPR.",  V2 | V3},
    /* 12 */ {"DTMF",          "D.T.M.F.",      "DTMF",          V2 | V3},
    /* 13 */ {"SET GROUP",     "PROG GROUPE",   "GRUPPE PROG.",  V3},
    /* 14 */ {"VIEW GROUP",    "VOIR GROUPE",   "GRUPPE SICHT",  V3},
    /* 15 */ {"NETWORK ONE",   "NETWORK ONE",   "NETWORK ONE",   V123},
    /* 16 */ {"NETWORK TWO",   "NETWORK TWO",   "NETWORK TWO",   V123},
    /* 17 */ {"NETWORK THREE", "NETWORK THREE", "NETWORK THREE", V123},
    /* 18 */ {"NETWORK FOUR",  "NETWORK FOUR",  "NETWORK FOUR",  V123},
};

// Row order is the order in the item, and position plus one is the row number the variants refer
// to, so a row put in the middle shifts every variant after it. Version 1 takes 43 of the 52 rows,
// version 2 takes 44, version 3 takes 46 and version 4 all of them.
constexpr DISPLAY_TEXT_ROW radioMessages[RADIO_MESSAGE_ROWS] = {
    /*  1 */ {"VOL = ",           "VOL = ",           "LAUT= ",           V1234},
    /*  2 */ {"MENU",             "MENU",             "MENUE",            V1234},
    /*  3 */ {"TIME LEFT",        "TEMPS- REST",      "RESTZEIT",         V1234},
    /*  4 */ {"CALL TIME",        "DUREE APP",        "SPRECHZEIT",       V1234},
    /*  5 */ {"QUIET MODE ON",    "REFUS APPELS",     "NICHT STOEREN",    V1234},
    /*  6 */ {"CALLBACK",         "RAPPEL",           "RUECKRUF",         V1234},
    /*  7 */ {"CALL FROM",        "APPELS DE",        "RUEF VON",         V1234},
    /*  8 */ {"CALL    OF   ",    "APPELS N  /  ",    "RUEF    VON   ",   V1234},
    /*  9 */ {"QUEUING ON",       "MISE MEM APP",     "RUFSPEICHER",      V1234},
    /* 10 */ {"CHANNEL",          "CANAL",            "Kanal",            V1234},
    /* 11 */ {"WAIT - IN QUEUE",  "PATIENTEZ-QUEUE",  "IN WARTESCHLANGE", V1234},
    /* 12 */ {"CALL QUEUED",      "APPEL MIS EN MEM", "ANRUF GESPEICH",   V1234},
    /* 13 */ {"WAIT",             "PATIENTEZ",        "BITTE WARTEN",     V1234},
    /* 14 */ {"ENGAGED",          "OCCUPE",           "BESETZT",          V1234},
    /* 15 */ {"WAIT - RINGING",   "PATIENTEZ-SONNE",  "BITTE WARTEN",     V1234},
    /* 16 */ {"NOT HOME",         "ABSENT",           "NICHT ERREICHNAR", V1234},
    /* 17 */ {"UNAVAILABLE",      "FONCTION INDISPO", "FALACHE EINGABE",  V1234},
    /* 18 */ {"UNOBTAINABLE",     "NUMERO INVALIDE",  "NICHT ERREICHBAR", V1234},
    /* 19 */ {"KEYPAD LOCKED",    "BLOCAGE CLAVIER",  "TASTEN GESPERRT",  V1234},
    /* 20 */ {"GO AHEAD",         "PARLEZ",           "BITTE SPRECHEN",   V1234},
    /* 21 */ {"GO AHEAD    DTMF", "PARLEZ      DTMF", "SPRECHEN    DTMF", V2 | V3 | V4},
    /* 22 */ {"SYSTEM BUSY",      "RESEAU OCCUPE",    "SYSTEM BESETZT",   V1234},
    /* 23 */ {"ACCEPTED",         "ACCEPTE",          "AKZEPTIERT",       V1234},
    /* 24 */ {"O-FLEET",          "HORS FLT",         "A-FLOTTE",         V1234},
    /* 25 */ {"IN FLEET",         "MEME FLT",         "I-FLOTTE",         V1234},
    /* 26 */ {"PHONE",            "RESEAU PUBLIC",    "AMTSLEITUNG",      V1234},
    /* 27 */ {"PABX",             "AUTOCOMMUTATEUR",  "NEBENSTELLE",      V1234},
    /* 28 */ {"SELECT GROUP",     "SELECT GROUP",     "GRUPPENWAHL",      V3 | V4},
    /* 29 */ {"VIEW GROUPS",      "VOIR GROUPE",      "GRUPPEN SICHTEN",  V3 | V4},
    /* 30 */ {"E",                "U",                "N",                V1234},
    /* 31 */ {"G",                "G",                "G",                V1234},
    /* 32 */ {"OFF",              "NON",              "AUS",              V1234},
    /* 33 */ {" ON",              "OUI",              "EIN",              V1234},
    /* 34 */ {"KEYPAD LOCK ON",   "BIP CALAVIER-OUI", "TASTENPIEP EIN",   V1234},
    /* 35 */ {"KEYPAD LOCK OFF",  "BIP CLAVIER-NON",  "TASTENPIEP AUS",   V1234},
    /* 36 */ {"KEYPAD BEEPS ON",  "BLOCAGE CLAV-OUI", "TASTENSPERRE EIN", V1234},
    /* 37 */ {"KEYPAD BEEPS OFF", "BLOCAGE CLAV-NON", "TASTENSPERRE AUS", V1234},
    /* 38 */ {"NIGHT USE ON",     "UTIL DE NUIT-OUI", "BELEUCHTUNG EIN",  V1234},
    /* 39 */ {"NIGHT USE OFF",    "UTIL DE NUIT-OUT", "BELEUCHTUNG AUS",  V1234},
    /* 40 */ {"EXT.MIC/SPKR ON",  "MIC/H.P.EXT.-OUI", "EXT MIK/LAUT EIN", V4},
    /* 41 */ {"INT.MIC/SPKR ON",  "MIC/H.P.INT.-OUI", "INT MIK/LAUT EIN", V4},
    /* 42 */ {"EXTERNAL MIC ON",  "MICRO EXTER.-OUI", "EXT MIKROFON EIN", V4},
    /* 43 */ {"INTERNAL MIC ON",  "MICRO INTER.-OUI", "INT MIKROFON EIN", V4},
    /* 44 */ {"EXT. SPEAKER ON",  "H.P. EXTER.-OUI",  "EXT LAUTSPR.EIN",  V4},
    /* 45 */ {"INT. SPEAKER ON",  "H.P. INTER.-OUI",  "INT LAUTSPR.EIN",  V4},
    /* 46 */ {"ENTER NUMBER",     "ENTREZ NUMERO",    "NUMMER EING",      V1234},
    /* 47 */ {"SELECT LABEL",     "SELECT TEXTE",     "NAME WAEHLEN",     V1234},
    /* 48 */ {"ENTER LABEL",      "ENTREZ TEXTE",     "NAME EINGEBEN",    V1234},
    /* 49 */ {"SELECT STATUS",    "SELECT ETAT",      "STATUS W\x8E" "HLEN", V1234},  // A umlaut, code page 437
    /* 50 */ {"ERROR",            "ERREUR",           "FEHLER",           V1234},
    /* 51 */ {"SWITCH OFF RADIO", "ETELGNEZ RADIO",   "GERAET AUSSCHALT", V1234},
    /* 52 */ {"DATABASE ERROR",   "ERREUR DATABASE",  "DATENB. FEHLER",   V1234},
};
// clang-format on

namespace {

// Replacements for the French column, tied to a row number from 1 and a set of versions: menu row
// 1 reads like this in versions 1 and 2, while version 3 falls back on the table.
constexpr DISPLAY_TEXT_VARIANT MENU_VARIANTS[] = {
    {1, V1 | V2, "AUXILIATRE"},
};

constexpr DISPLAY_TEXT_VARIANT MESSAGE_VARIANTS[] = {
    {3, V123, "TEMPS REST"},  {7, V3, "APPEL DE"},         {8, V3, "APPEL  N  /  "},
    {29, V3, "VOIR GROUPSE"}, {34, V3, "BIP CLAVIER-OUI"}, {51, V3, "ETEIGNEZ RADIO"},
};

constexpr int LANGUAGE_GERMAN = 1;
constexpr int LANGUAGE_FRENCH = 2;
// Shares the code space with the characters, so no text may hold a byte that codes to 0, such as
// '@'.
constexpr int END_OF_TEXT = 0;
constexpr int CODE_BITS = 6;

struct CODED_CHARACTER {
    unsigned char byte;
    int code;
};
constexpr CODED_CHARACTER OWN_CODES[] = {
    {'-', 27}, {'/', 28}, {'=', 29}, {'.', 30}, {0x84, 59}, {0x94, 60}, {0x81, 61}, {0xA4, 62},
};

const char* FrenchText(std::span<const DISPLAY_TEXT_VARIANT> variants, int row, int version,
                       const DISPLAY_TEXT_ROW& text) {
    // The first variant that fits both row and version wins. The version must already be held down
    // to the newest table, as the variants have no bit above it.
    for (const DISPLAY_TEXT_VARIANT& variant : variants)
        if (variant.row == row && (variant.versions & (1 << version)) != 0) return variant.french;
    return text.french;
}

std::vector<const char*> TextsFor(std::span<const DISPLAY_TEXT_ROW> table,
                                  std::span<const DISPLAY_TEXT_VARIANT> variants, int newest,
                                  int version, int language) {
    std::vector<const char*> texts;
    // Versions below 1 have no texts; leaving here also keeps a negative count out of the shifts
    // below.
    if (version < 1) return texts;
    // Version 8 reads the menu table as version 3 and the message table as version 4. This must
    // come before the mask tests, which would find no bit for 8.
    version = std::min(version, newest);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const DISPLAY_TEXT_ROW& row = table[k];
        // Rows left out close up: version 1 lacks menu rows 10 to 14, so "NETWORK ONE" comes tenth
        // there, not fifteenth.
        if ((row.versions & (1 << version)) == 0) continue;
        if (language == LANGUAGE_FRENCH) {
            // k counts from 0, the rows of the variants from 1.
            texts.push_back(FrenchText(variants, static_cast<int>(k) + 1, version, row));
        } else {
            // A language value other than French or German gets English.
            texts.push_back(language == LANGUAGE_GERMAN ? row.german : row.english);
        }
    }
    return texts;
}

// Each code takes the next six bits, from bit 0 of byte 0 on. The item is zero-filled, so the
// codes are ORed in; no byte at or beyond capacity is touched.
int PackTexts(const std::vector<const char*>& texts, RADIO_ITEM& item, int capacity) {
    // Counts codes, end marks included, and goes on past capacity, where only the writing stops.
    int count = 0;
    auto put = [&](int code) {
        const int bit = count * CODE_BITS;
        const int byte = bit / 8;
        const int shift = bit % 8;
        // For "ME" the codes are 13 and 5. M fills bits 0 to 5 of byte 0 and E starts at bit 6, so
        // byte 0 becomes 0x4D and byte 1 gets 5 >> 2 = 1. The cast drops the bits that belong to
        // the next byte.
        if (byte < capacity) item.OrData(byte, static_cast<std::uint8_t>(code << shift));
        // The shifts go 0, 6, 4, 2 and round again. Only 6 and 4 run over into the next byte; at 2
        // the code ends exactly at bit 7.
        if (shift > 8 - CODE_BITS && byte + 1 < capacity)
            item.OrData(byte + 1, static_cast<std::uint8_t>(code >> (8 - shift)));
        ++count;
    };
    for (const char* text : texts) {
        for (const char* ch = text; *ch != '\0'; ++ch)
            put(DisplayCode(static_cast<unsigned char>(*ch)));
        // The last text is closed too, so "MENU" alone takes five codes.
        put(END_OF_TEXT);
    }
    // The byte being filled counts, so a complete group of four codes adds one (empty) byte.
    const int size = (count % 4 == 0) ? count / 4 * 3 + 1 : count / 4 * 3 + count % 4;
    // Five codes are 30 bits and give 3 + 1 = 4 bytes. An empty list still gives 1, if capacity
    // allows it.
    return std::min(size, capacity);
}

int CurrentLanguage() {
    return static_cast<int>(interNationalLang->GetValue(0));
}

std::int16_t EncodeTexts(const std::vector<const char*>& texts, RADIO_ITEM& item, int largest) {
    // The smaller of the two bounds the writing: texts that do not fit are cut off, and the result
    // is 0 all the same.
    const int capacity = std::min(largest, item.GetSize());
    item.cursor = static_cast<std::uint16_t>(PackTexts(texts, item, capacity));
    return 0;
}

}  // namespace

// The table goes first because the remainder would give its bytes other codes: '-' is 45 and would
// stay 45 instead of 27. Outside the table 'A', 65, gives 1 and '7', 55, stays 55.
int DisplayCode(unsigned char byte) {
    for (const CODED_CHARACTER& own : OWN_CODES)
        if (own.byte == byte) return own.code;
    // (byte - 64) mod 64: the letters from 1, blank 32, the digits from 48.
    return byte % 64;
}

std::vector<const char*> MenuTextsFor(int version, int language) {
    return TextsFor(menuTexts, MENU_VARIANTS, NEWEST_MENU_TABLE, version, language);
}

std::vector<const char*> RadioMessagesFor(int version, int language) {
    return TextsFor(radioMessages, MESSAGE_VARIANTS, NEWEST_MESSAGE_TABLE, version, language);
}

std::int16_t EncodeMenuTexts(FI_ITEM*, RADIO_ITEM* item, int) {
    // Version and language are read at each call, so the item follows the fields as they stand
    // when it is encoded.
    return EncodeTexts(MenuTextsFor(databaseVersion, CurrentLanguage()), *item,
                       MENU_TEXT_ITEM_SIZE);
}

std::int16_t EncodeRadioMessages(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTexts(RadioMessagesFor(databaseVersion, CurrentLanguage()), *item,
                       RADIO_MESSAGE_ITEM_SIZE);
}
