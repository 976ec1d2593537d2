#include "framework/fields/fi_item.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_row_array.h"
#include "framework/framework_globals.h"
#include "framework/report_message.h"
#include "platform/heap.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_window_manager.h"

FI_ITEM::FI_ITEM(std::uint8_t kind, const char* identifier, FI_ROW_ARRAY* parentArray,
                 std::uint8_t baseFlags, std::uint8_t cellsPerRow, std::uint8_t minShown,
                 std::uint8_t defaultShown, std::uint8_t cellSpacing)
    : parentArray(parentArray),
      flags(static_cast<std::uint16_t>(kind | baseFlags)),
      cellsPerRow(cellsPerRow),
      minShown(minShown),
      cellSpacing(cellSpacing),
      cellCount(cellsPerRow),
      defaultShown(defaultShown),
      identifier(identifier) {
    if (parentArray != nullptr) {
        cellCount = static_cast<std::uint16_t>(parentArray->MaximumRows() * cellsPerRow);
        flags |= FI_IN_ARRAY;
        rowShown_.assign(parentArray->MaximumRows(), defaultShown);
    } else {
        shownCount_ = defaultShown;
    }
}

FI_ITEM::~FI_ITEM() = default;

std::uint8_t FI_ITEM::GetShownCount(int row) const {
    if (!IsColumn()) return shownCount_;
    if (row < 0 || row >= static_cast<int>(rowShown_.size())) return 0;
    return rowShown_[static_cast<std::size_t>(row)];
}

void FI_ITEM::SetShownCount(int n, int row) {
    const std::uint8_t count =
        n >= cellsPerRow ? cellsPerRow : static_cast<std::uint8_t>(n < 0 ? 0 : n);
    if (!IsColumn()) {
        shownCount_ = count;
        return;
    }
    // Rows come from decoders and rules; one past the array has no byte to hold it.
    if (row < 0 || row >= static_cast<int>(rowShown_.size())) return;
    rowShown_[static_cast<std::size_t>(row)] = count;
}

std::uint8_t FI_ITEM::GetCurrentRow() const {
    if ((flags & FI_KIND_ARRAY) == 0) return 0;
    const auto* array = static_cast<const FI_ROW_ARRAY*>(this);
    return array->tableWindow != nullptr ? array->tableCurrentRow : 0;
}

int FI_ITEM::IsShown() {
    return GetView(0) != nullptr ? 1 : 0;
}

bool FI_ITEM::RowInUse(int row) const {
    if (GetShownCount(row) == 0) return false;
    return parentArray == nullptr || parentArray->RowsInUse() > 0;
}

void RefreshCell(FI_ITEM* item, int cell) {
    if (item != nullptr) item->ShowValue(cell);
}

void SetFieldFlag(FI_ITEM* item, int on, std::uint16_t bits) {
    if (item == nullptr) return;
    if (on != 0) {
        item->flags |= bits;
    } else {
        item->flags &= static_cast<std::uint16_t>(~bits);
    }
}

void GreyField(FI_ITEM* item) {
    SetFieldFlag(item, 1, FI_GREYED);
}

void UngreyField(FI_ITEM* item) {
    SetFieldFlag(item, 0, FI_GREYED);
}

void ResetAllFields(FI_LIST* list) {
    if (list == nullptr) return;
    const std::int16_t outer = resettingFields;
    resettingFields = 1;
    for (FI_ITEM* item = list->First(); item != nullptr; item = FI_LIST::Next(item)) {
        if (!item->IsColumn()) item->SetDefault(0);
    }
    resettingFields = outer;
}

namespace {

// The text with the number in place of its first "%d", cut to fit the buffer. Nothing else of
// the text is interpreted: a "%" typed by the user stays a "%".
void ComposeFieldMessage(char* buffer, const char* text, const std::int16_t* number) {
    std::string composed(text != nullptr ? text : "");
    if (number != nullptr) {
        const std::size_t at = composed.find("%d");
        if (at != std::string::npos) composed.replace(at, 2, std::to_string(*number));
    }
    const std::size_t length =
        std::min(composed.size(), static_cast<std::size_t>(FIELD_MESSAGE_SIZE - 1));
    std::memcpy(buffer, composed.data(), length);
    buffer[length] = '\0';
}

// The text of the one message that can be pending. It is kept here rather than given to the
// event: an event still queued when the event manager goes, or taken by a window without the
// handler, would take a buffer of its own with it unfreed.
char pendingFieldMessage[FIELD_MESSAGE_SIZE];

}  // namespace

int PostFieldMessage(FI_ITEM* /*item*/, const char* text, const std::int16_t* number) {
    if (fieldMessagePending != 0) return 0;
    if (helpWindowState != 0 || busyFlag != 0) return 0;
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return 0;
    fieldMessagePending = 1;
    ComposeFieldMessage(pendingFieldMessage, text, number);
    KIT_EVENT event;
    event.type = CMD_SHOW_FIELD_MESSAGE;
    event.rawCode = CMD_SHOW_FIELD_MESSAGE;
    event.data = pendingFieldMessage;
    if (KitEventPut(*kitWindowManager->eventManager, event) != 0) {
        // A full queue would otherwise leave the message pending for ever and drop every later
        // one.
        fieldMessagePending = 0;
        return 0;
    }
    return 1;
}

void ShowFieldMessage(const KIT_EVENT& event) {
    // The text stays unchanged while the box is up: nothing is posted while one is pending.
    if (const auto* text = static_cast<const char*>(event.data)) ReportOkMessage("%s", text);
    fieldMessagePending = 0;
}

int CheckHeap(FI_ITEM* /*item*/, KIT_WINDOW_OBJECT* newObject, KIT_EVENT_MANAGER* eventManager) {
    if (HeapFreeBytes() >= FI_HEAP_RESERVE) return 1;
    delete newObject;
    if (eventManager == nullptr && kitWindowManager != nullptr) {
        eventManager = kitWindowManager->eventManager;
    }
    if (eventManager != nullptr) {
        KitDeviceState(*eventManager, DEV_KEYBOARD, DEV_STATE_ON);
        KitDeviceState(*eventManager, DEV_MOUSE, MOUSE_IMAGE_NORMAL);
    }
    ReportOkMessage("%s",
                    "Error! Heap Overflow :Creating more objects on this form may cause failure.");
    return 0;
}
