/*
 * Defines the shared state with its starting values: no flag set, one access level, no Edit menu.
 */
#include "framework/framework_globals.h"

std::int16_t helpWindowState = 0;
std::int16_t busyFlag = 0;
std::int16_t finalValidationActive = 0;
std::uint8_t fieldMessagePending = 0;
std::int16_t resettingFields = 0;
std::uint8_t dataFlags = 0;
std::int16_t accessLevel = 0;
std::int16_t accessLevelCount = 1;
KIT_MENU_BAR_ITEM* editMenu = nullptr;
