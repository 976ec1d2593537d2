// A K6580 configuration for the SELCALL tests: the whole field table and item map, a kit whose
// event queue takes the field messages, and an Edit menu with the pages the rules open and shut.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/event_codes.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/k6580/k6580_config_fixture.h"

class K6580SelcallTest : public K6580ConfigTest {
  protected:
    void SetUp() override {
        K6580ConfigTest::SetUp();
        for (const char* title : {"Scan Groups", "Alpha Symbols", "DTMF", "SELCALL Identity",
                                  "SELCALL Setup", "SELCALL Features", "Status Display"})
            menu + new KIT_POPUP_ITEM(title);
        editMenu = &menu;
    }

    // The field message a rule posted, taken off the queue; "" when none came.
    std::string Message() {
        KIT_EVENT event;
        if (KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) != 0) return "";
        if (event.type != CMD_SHOW_FIELD_MESSAGE) return "<other event>";
        std::string text = static_cast<const char*>(event.data);
        fieldMessagePending = 0;
        return text;
    }

    bool PageEnabled(const char* title) const {
        for (KIT_WINDOW_OBJECT* entry = menu.Menu()->First(); entry != nullptr;
             entry = entry->NextObject()) {
            auto* item = dynamic_cast<KIT_POPUP_ITEM*>(entry);
            if (item != nullptr && std::string(item->Text()) == title)
                return (item->objectFlags & OF_NON_SELECTABLE) == 0;
        }
        ADD_FAILURE() << "no page " << title;
        return false;
    }

    // The choice by its text, as the page sets it.
    static void Choose(FI_ENUM* item, const char* text) {
        ASSERT_GE(item->FindText(text), 0) << text;
        item->SetEnumPosition(item->FindText(text), 0);
    }

    KIT_TEST_DESK desk;
    KIT_MENU_BAR_ITEM menu{"&Edit"};
};
