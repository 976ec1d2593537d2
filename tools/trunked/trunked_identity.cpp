/*
 * Recognises a radio or data file by its product and version texts and takes its model over into
 * the tool-wide words and the fields. CheckTrunkedProductVersion resolves both texts first and
 * commits only when both are accepted. CheckTrunkedProgramTarget has to run before it, since the
 * commit overwrites the `radioModel` value that the target check compares with.
 */
#include "tools/trunked/trunked_identity.h"

#include <cstring>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/report_message.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_model_rule.h"

std::int16_t currentRadioModel = MODEL_NONE;
std::int16_t databaseVersion = CURRENT_DATABASE_VERSION;
std::int16_t dtmfBoardFitted = 0;

namespace {

constexpr int VERSION_LENGTH = 4;
constexpr const char* MAJOR_VERSION = "02";
constexpr int HIGHEST_DATABASE_VERSION = 9;
// The scheme a K6590 always dials with.
constexpr std::int16_t NUMBER_PRESETS = 4;

// Characters of the text up to its length or its NUL, whichever comes first.
int TextLength(const char* text, int length) {
    // A null text counts as empty, so both lookups below refuse it.
    if (text == nullptr || length <= 0) return 0;
    return static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

const TRUNKED_MODEL* ModelOfProduct(const char* product, int productLength) {
    // A shorter text is refused before the comparison, which then has five characters to read.
    // What follows them is ignored.
    if (TextLength(product, productLength) < MODEL_PRODUCT_LENGTH) return nullptr;
    for (const TRUNKED_MODEL& row : trunkedModels)
        if (std::strncmp(product, row.identity, MODEL_PRODUCT_LENGTH) == 0) return &row;
    return nullptr;
}

// The database version of an accepted version text, or -1.
int DatabaseOfVersion(const char* version, int versionLength) {
    // Ensures that the four characters indexed below exist.
    if (TextLength(version, versionLength) < VERSION_LENGTH) return -1;
    if (std::strncmp(version, MAJOR_VERSION, 2) != 0) return -1;
    if (!IsDigit(version[2]) || !IsDigit(version[3])) return -1;
    // "0209" gives 0 x 10 + 9 = 9 and is accepted; "0210" gives 10 and is refused.
    const int database = (version[2] - '0') * 10 + (version[3] - '0');
    return database <= HIGHEST_DATABASE_VERSION ? database : -1;
}

void CommitIdentity(const TRUNKED_MODEL& model, int database) {
    currentRadioModel = model.model;
    ApplyModelRule(model.model);
    // Runs after the model rule has been applied; the other models keep the scheme they have.
    if (model.model == MODEL_K6590) diallingScheme->SetValue(NUMBER_PRESETS, 0);
    radioModel->SetValue(model.model, 0);
    configuration->SetValue(model.configuration, 0);
    databaseVersion = static_cast<std::int16_t>(database);
}

}  // namespace

const TRUNKED_MODEL* FindModel(std::int16_t model) {
    for (const TRUNKED_MODEL& row : trunkedModels)
        if (row.model == model) return &row;
    return nullptr;
}

int CheckTrunkedProductVersion(const char* product, int productLength, const char* version,
                               int versionLength) {
    const TRUNKED_MODEL* model = ModelOfProduct(product, productLength);
    const int database = DatabaseOfVersion(version, versionLength);
    if (model == nullptr || database < 0) return 0;
    CommitIdentity(*model, database);
    return 1;
}

int CheckTrunkedProgramTarget(const char* product, int productLength) {
    const TRUNKED_MODEL* radio = ModelOfProduct(product, productLength);
    const TRUNKED_MODEL* configured = FindModel(static_cast<std::int16_t>(radioModel->GetValue(0)));
    // Both pointers lead into trunkedModels, so equal addresses mean the same model.
    if (radio == nullptr || configured == nullptr || radio == configured) return 0;
    const std::string text = std::string("ERROR! The radio is a ") + radio->name +
                             ", but this configuration is for a " + configured->name +
                             ". Nothing has been programmed.";
    ReportOkMessage("%s", text.c_str());
    // Stops the programming; the 0 above lets it go on.
    return -1;
}

int GetModelIdText(char* text) {
    // Set ahead of the early return, so the word follows the board even when no model is chosen.
    dtmfBoardFitted = optBrdType->GetValue(0) == OPTION_BOARD_DTMF ? 1 : 0;
    const TRUNKED_MODEL* model = FindModel(static_cast<std::int16_t>(radioModel->GetValue(0)));
    if (model == nullptr || text == nullptr) return -1;
    // Each identity has eight characters, so the copy writes nine bytes with the NUL.
    std::strcpy(text, model->identity);
    return 0;
}
