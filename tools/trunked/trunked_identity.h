// The trunked radio's identity: which of the three models a configuration is for, the database
// version its items are coded in, and the check a data file or a radio must pass before any of
// its items is decoded or encoded. Tool-wide words, as the program has them; the rules and codecs
// of every trunked page read them.
#pragma once

#include <cstdint>

// The stored values of `radioModel`, which currentRadioModel follows.
inline constexpr std::int16_t MODEL_NONE = 0;
inline constexpr std::int16_t MODEL_K6590 = 1;
inline constexpr std::int16_t MODEL_K6595 = 3;
inline constexpr std::int16_t MODEL_K6560 = 4;

// The database version a save stamps ("0209") and older databases are converted to.
inline constexpr std::int16_t CURRENT_DATABASE_VERSION = 9;
// The stored value of `optBrdType` that is the DTMF board.
inline constexpr std::int32_t OPTION_BOARD_DTMF = 5;

// 0 at start and after New; set only by an accepted identity check and by the model choice.
extern std::int16_t currentRadioModel;
// 9 at start; set by an accepted identity check, back to 9 by the conversion of an older
// database (its decoders), and 9 while a save encodes.
extern std::int16_t databaseVersion;
// 1 while `optBrdType` holds the DTMF board: it decides whether the DTMF item is coded.
extern std::int16_t dtmfBoardFitted;

// A model: its `radioModel` value, the identity text of its radios and data files (only the first
// five characters are compared), its `configuration` value, its power-up line and its name as
// the model choice shows it.
struct TRUNKED_MODEL {
    std::int16_t model;
    const char* identity;
    std::int16_t configuration;
    const char* powerUpText;
    const char* name;
};

inline constexpr TRUNKED_MODEL trunkedModels[] = {
    {MODEL_K6590, "K6590sII", 1, "    K6590 II    ", "K6590 II"},
    {MODEL_K6595, "K6595sII", 3, "    K6595 II    ", "K6595 II"},
    {MODEL_K6560, "K6560sII", 0, "    K6560 II    ", "K6560 II"},
};
inline constexpr int MODEL_PRODUCT_LENGTH = 5;

// The row of a `radioModel` value, or null ("Not Set").
const TRUNKED_MODEL* FindModel(std::int16_t model);

// 1 accepts the product and version texts of a data file or a radio (each read over at most its
// length and never past its NUL): the product begins with "K6590", "K6595" or "K6560" (case
// sensitive), and the version has at least four characters, "02" and then two digits of value 9
// or less. Only then is the identity committed: currentRadioModel, the model rule of the pages
// and fields, `radioModel`, `configuration` (and "Number Presets" in `diallingScheme` for a
// K6590) set without their callbacks, and databaseVersion := the two digits. 0 refuses and
// changes nothing.
int CheckTrunkedProductVersion(const char* product, int productLength, const char* version,
                               int versionLength);

// Before a programming, with the radio's product text: a radio of another model than the
// configuration's is refused with a message that names both, before the identity check could
// take the radio's model over (nothing is written, the configuration keeps its model). 0 lets
// the programming go on: the same model, no model chosen yet, or a product text of none of the
// models, which the identity check then refuses.
int CheckTrunkedProgramTarget(const char* product, int productLength);

// The identity text of the `radioModel` choice into text (room for 9 bytes at least) and 0; -1
// and nothing written for "Not Set". Either way dtmfBoardFitted := whether `optBrdType` is the
// DTMF board.
int GetModelIdText(char* text);
