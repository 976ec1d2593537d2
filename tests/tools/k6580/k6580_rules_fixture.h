// A whole K6580 configuration on a desk, for the field rules: a kit whose event queue takes the
// field messages the rules post, an Edit menu with the fifteen page titles that EnablePage
// switches, and table windows that make a row the current row of its array, as a page does
// while the user edits it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/event_codes.h"
#include "framework/fields/table_window.h"
#include "framework/framework_globals.h"
#include "framework/windows/access_item.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/k6580/k6580_config_fixture.h"

class K6580RulesTest : public K6580ConfigTest {
  protected:
    static constexpr const char* PAGE_TITLES[] = {
        "Specifications",
        "Options (I)",
        "Options (II)",
        "Options (III)",
        "Channels (I)",
        "Channels (II)",
        "Scan Groups",
        "Alpha Symbols",
        "DTMF",
        "SELCALL Identity",
        "SELCALL Setup",
        "SELCALL Features",
        "Status Display",
        "Preset Chan Signalling",
        "Radio Calibration Parameters",
    };

    void SetUp() override {
        K6580ConfigTest::SetUp();
        int page = 0;
        for (const char* title : PAGE_TITLES)
            menu + new ACCESS_ITEM(title, CMD_OPEN_PAGE + page++, 0);
        editMenu = &menu;
    }
    void TearDown() override {
        editMenu = nullptr;
        tables.clear();
        desk.reset();
        K6580ConfigTest::TearDown();
    }

    // The field message the rules queued, taken; "" when none.
    std::string TakeFieldMessage() {
        KIT_EVENT event;
        if (KitEventGet(*desk->eventManager, event, GET_NO_WAIT | GET_NO_POLL) != 0) return "";
        if (event.type != CMD_SHOW_FIELD_MESSAGE) return "<other event>";
        std::string text = static_cast<const char*>(event.data);
        fieldMessagePending = 0;
        return text;
    }

    // The row a rule works on: the current row of the array's table window.
    void AtRow(FI_ROW_ARRAY* array, int row) {
        std::unique_ptr<TABLE_WINDOW>& table = tables[array];
        if (!table)
            table = std::make_unique<TABLE_WINDOW>(array, 0, 0, 2, 78, 10, 0, 0, 0, nullptr, 0, 0,
                                                   nullptr);
        array->tableCurrentRow = static_cast<std::uint8_t>(row);
    }

    // Whether the Edit menu lets the page be opened.
    bool PageEnabled(const char* title) {
        for (KIT_WINDOW_OBJECT* entry = menu.Menu()->First(); entry != nullptr;
             entry = entry->NextObject()) {
            auto* item = dynamic_cast<KIT_POPUP_ITEM*>(entry);
            if (item != nullptr && std::string(item->Text()) == title)
                return (item->objectFlags & OF_NON_SELECTABLE) == 0;
        }
        ADD_FAILURE() << "no page " << title;
        return false;
    }

    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
    KIT_MENU_BAR_ITEM menu{"&Edit"};
    std::map<FI_ROW_ARRAY*, std::unique_ptr<TABLE_WINDOW>> tables;
};
