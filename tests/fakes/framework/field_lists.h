// Field lists as the tools' field-table tests look at them: the items in list order, an item's
// kind, and what each item must take from its table row. Plain functions; the list keeps
// owning its items.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/fields/field_table.h"

class FI_ITEM;
class FI_LIST;

// The items in list order.
std::vector<FI_ITEM*> FieldItems(const FI_LIST* list);
// The kind flag of the item (FI_KIND_INTEGER ... FI_KIND_ARRAY).
std::uint16_t FieldKindOf(const FI_ITEM* item);
// The list holds the table's rows in order, each with its kind, no identifier twice, and the
// tool's lookup (`find`) finds each item by its identifier.
void ExpectItemsAsTable(const std::vector<FI_ITEM*>& items, std::span<const FIELD_ROW> table,
                        FI_ITEM* (*find)(const char* identifier));
// Every callback and provider the row names is built; answers how many it names.
int ExpectNamedCallbacksBuilt(const FIELD_ROW& row);
