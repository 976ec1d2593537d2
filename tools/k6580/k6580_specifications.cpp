#include "tools/k6580/k6580_specifications.h"

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"

namespace {

// The pages a new configuration starts without; the counts and the SELCALL and DTMF choices
// open them again.
constexpr const char* OPTIONAL_PAGES[] = {
    "Scan Groups",   "Alpha Symbols",    "DTMF",           "SELCALL Identity",
    "SELCALL Setup", "SELCALL Features", "Status Display",
};

}  // namespace

std::int32_t DefaultNumChan1() {
    ClearIdRegistry();
    for (const char* page : OPTIONAL_PAGES) EnablePage(numChan1, 0, page);
    return 1;
}
