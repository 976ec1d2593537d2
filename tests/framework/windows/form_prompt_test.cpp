/*
 * Checks what the FORM_PROMPT constructor leaves behind: from left 10 and width 7 the region
 * covers columns 11 to 17, while promptLeft keeps the 10, and ID_ROW_OBJECT comes only with the
 * last argument.
 */
#include "framework/windows/form_prompt.h"

#include <gtest/gtest.h>

#include "framework/event_codes.h"

namespace {

TEST(FormPrompt, IsAnUnselectableSharedTextOneColumnRightOfItsPlace) {
    const char* text = "Rx Freq";
    FORM_PROMPT prompt(10, 2, 7, text);
    EXPECT_EQ(prompt.relative, (KIT_REGION{11, 2, 17, 2}));
    EXPECT_EQ(prompt.promptLeft, 10);
    EXPECT_EQ(prompt.Text(), text) << "shown uncopied";
    EXPECT_FALSE(prompt.IsSelectable());
    EXPECT_FALSE(prompt.HasId(ID_ROW_OBJECT));
    FORM_PROMPT row(0, 5, 3, "Id", true, KIT_TEXT_LENGTH, true);
    EXPECT_TRUE(row.HasId(ID_ROW_OBJECT));
    EXPECT_EQ(row.KitClassId(), OBJ_STRING);
}

}  // namespace
