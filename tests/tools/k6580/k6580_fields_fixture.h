// A K6580 field table for one test: built fresh in SetUp with the framework's globals at their
// start values and messages recorded instead of shown, deleted afterwards. The tool's references
// point into it while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/fields/fi_item.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"

class K6580FieldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearIdRegistry();
        ForgetShortItems();
        fields = std::make_unique<FI_LIST>();
        BuildFieldTable(fields.get());
    }
    void TearDown() override {
        fields.reset();
        ClearIdRegistry();
    }

    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    std::unique_ptr<FI_LIST> fields;
};
