/*
 * Compares built field items with the table rows that describe them. FieldItems flattens the
 * linked list into a vector of borrowed pointers, which ExpectItemsAsTable can then index side by
 * side with the table. ExpectNamedCallbacksBuilt looks at a single row and needs no items.
 */
#include "tests/fakes/framework/field_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "framework/fields/fi_item.h"

std::vector<FI_ITEM*> FieldItems(const FI_LIST* list) {
    std::vector<FI_ITEM*> items;
    for (FI_ITEM* item = list->First(); item != nullptr; item = FI_LIST::Next(item))
        items.push_back(item);
    return items;
}

std::uint16_t FieldKindOf(const FI_ITEM* item) {
    // Masks off the flags that do not tell the kind, so the result can be compared directly with a
    // row's kind.
    return item->flags &
           (FI_KIND_INTEGER | FI_KIND_STRING | FI_KIND_ENUM | FI_KIND_BUTT | FI_KIND_ARRAY);
}

void ExpectItemsAsTable(const std::vector<FI_ITEM*>& items, std::span<const FIELD_ROW> table,
                        FI_ITEM* (*find)(const char* identifier)) {
    // Fatal, because the loop indexes the table by the item count.
    ASSERT_EQ(items.size(), table.size());
    std::set<std::string> identifiers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(table[i].identifier);
        EXPECT_STREQ(items[i]->identifier, table[i].identifier);
        EXPECT_EQ(FieldKindOf(items[i]), table[i].kind);
        // insert reports false in second when the identifier was already there.
        EXPECT_TRUE(identifiers.insert(items[i]->identifier).second);
        EXPECT_EQ(find(items[i]->identifier), items[i]);
    }
}

int ExpectNamedCallbacksBuilt(const FIELD_ROW& row) {
    int named = 0;
    for (const auto& [name, built] :
         {std::pair{row.check.name, row.check.function != nullptr},
          std::pair{row.notify.name, row.notify.function != nullptr},
          std::pair{row.defaultText.provider, row.defaultText.function != nullptr},
          std::pair{row.defaultNumber.provider, row.defaultNumber.function != nullptr},
          std::pair{row.lower.provider, row.lower.function != nullptr},
          std::pair{row.upper.provider, row.upper.function != nullptr},
          std::pair{row.step.provider, row.step.function != nullptr}}) {
        // A row that names nothing passes and answers 0, so the caller should check the count.
        if (name == nullptr) continue;
        ++named;
        EXPECT_TRUE(built) << name;
    }
    return named;
}
