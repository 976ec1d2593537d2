#include "framework/fields/fi_row_ops.h"

// The table windows bring the real operations; until then the commands do nothing.
void InsertArrayRow(FI_ITEM* /*item*/, int /*cell*/) {}
void DeleteArrayRow(FI_ITEM* /*item*/, int /*cell*/) {}
void InsertArrayObject(FI_ITEM* /*item*/, int /*cell*/) {}
void DeleteArrayObject(FI_ITEM* /*item*/, int /*cell*/) {}
