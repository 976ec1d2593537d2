// The trunked fields with what their rules act on: a kit desk, so that field messages are queued
// as on a page, and the main window's Edit menu of the 17 pages, so that EnablePage finds them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/framework_globals.h"
#include "framework/windows/access_item.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/trunked/trunked_fields_fixture.h"
#include "tools/trunked/trunked_model_rule.h"

class TrunkedRuleTest : public TrunkedFieldsTest {
  protected:
    void SetUp() override {
        for (int page = 0; page < TRUNKED_PAGE_COUNT; ++page) {
            pages[page] = new ACCESS_ITEM(TRUNKED_PAGE_TITLES[page], CMD_OPEN_PAGE + page, 0);
            menu + pages[page];
        }
        editMenu = &menu;
        TrunkedFieldsTest::SetUp();
    }

    // The titles of the Edit items that can be chosen, in menu order.
    std::vector<std::string> OpenPages() const {
        std::vector<std::string> open;
        for (const ACCESS_ITEM* page : pages)
            if ((page->objectFlags & OF_NON_SELECTABLE) == 0) open.push_back(page->Text());
        return open;
    }

    // The text of the one field message queued, taken as its handler would; "" when none.
    std::string TakeFieldMessage() {
        KIT_EVENT event;
        if (KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) != 0) return "";
        EXPECT_EQ(event.type, CMD_SHOW_FIELD_MESSAGE);
        fieldMessagePending = 0;
        return static_cast<const char*>(event.data);
    }

    KIT_TEST_DESK desk;
    KIT_MENU_BAR_ITEM menu{"&Edit"};
    ACCESS_ITEM* pages[TRUNKED_PAGE_COUNT] = {};
};
