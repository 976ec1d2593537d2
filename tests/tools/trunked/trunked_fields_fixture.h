// A trunked field table for one test: built fresh in SetUp with the framework's and the tool's
// globals at their start values and messages recorded instead of shown, deleted afterwards. The
// tool's references point into it while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/fields/fi_item.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tools/trunked/trunked_access_words.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

class TrunkedFieldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetToolState();
        fields = std::make_unique<FI_LIST>();
        BuildFieldTable(fields.get());
    }
    void TearDown() override {
        fields.reset();
        ResetToolState();
    }

    static void ResetToolState() {
        currentRadioModel = MODEL_NONE;
        databaseVersion = CURRENT_DATABASE_VERSION;
        dtmfBoardFitted = 0;
        enteredAccessEntry = -1;
    }

    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    std::unique_ptr<FI_LIST> fields;
};
