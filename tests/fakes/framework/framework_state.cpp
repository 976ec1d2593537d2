/*
 * Saves the globals in the constructor's initializer list, before its body overwrites them, and
 * writes them back in the destructor. Nested objects must therefore end in reverse order, as
 * scopes do. A global added here needs all three steps: save, reset and restore.
 */
#include "tests/fakes/framework/framework_state.h"

#include "framework/framework_globals.h"

FRAMEWORK_STATE::FRAMEWORK_STATE()
    : helpWindowState_(helpWindowState),
      busyFlag_(busyFlag),
      finalValidationActive_(finalValidationActive),
      fieldMessagePending_(fieldMessagePending),
      dataFlags_(dataFlags),
      accessLevel_(accessLevel),
      accessLevelCount_(accessLevelCount),
      editMenu_(editMenu) {
    helpWindowState = 0;
    busyFlag = 0;
    finalValidationActive = 0;
    fieldMessagePending = 0;
    dataFlags = 0;
    accessLevel = 0;
    accessLevelCount = 1;
    editMenu = nullptr;
}

FRAMEWORK_STATE::~FRAMEWORK_STATE() {
    helpWindowState = helpWindowState_;
    busyFlag = busyFlag_;
    finalValidationActive = finalValidationActive_;
    fieldMessagePending = fieldMessagePending_;
    dataFlags = dataFlags_;
    accessLevel = accessLevel_;
    accessLevelCount = accessLevelCount_;
    editMenu = editMenu_;
}
