// Choice fields: per cell one position in a fixed table of entries, each pairing the value
// stored in the radio with the text shown. FI_ENUM shows its cells as drop-down lists, FI_BUTT
// as buttons that step to the next entry on every press. FI_CHOICE holds what both share (the
// making, the default, the value and text of a cell); each kind has its own position accessors,
// with their own messages. The entry texts are the tool's constants and are never copied.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/fields/fi_view.h"

struct FI_ENUM_ENTRY {
    std::int32_t value = 0;
    const char* text = nullptr;
};

class FI_CHOICE : public FI_CELL_ITEM {
  public:
    // kind is FI_KIND_ENUM or FI_KIND_BUTT; FI_ENUM and FI_BUTT take the arguments after it.
    FI_CHOICE(std::uint8_t kind, std::uint8_t entryCount, std::uint8_t defaultValue,
              std::uint8_t defaultPosition, std::uint8_t textWidth, FI_CHECK_CALLBACK checkCallback,
              FI_NOTIFY_CALLBACK notifyCallback, const char* identifier,
              FI_ROW_ARRAY* parentArray = nullptr, std::uint8_t baseFlags = 0,
              std::uint8_t cellsPerRow = 1, std::uint8_t minShown = 1,
              std::uint8_t defaultShown = 1, std::uint8_t cellSpacing = 0);

    // The position of the cell, and setting it: each kind's own, with its own messages.
    virtual int GetEnumPosition(int cell) = 0;
    virtual int SetEnumPosition(int position, int cell) = 0;

    // SetEnumPosition of the default position.
    int SetDefault(int cell) override;
    // The value and the text of the entry at GetEnumPosition.
    std::int32_t GetValue(int cell);
    const char* GetEnumString(int cell);

    // The entry at a position := (value sign-extended, text). A position at or beyond
    // entryCount changes nothing and answers 0, else 1.
    int AddEntry(int position, const char* text, std::int16_t value);
    // Sets the position when it is below entryCount (1); else 0 and nothing changes, without a
    // message. A bad cell answers 0 too.
    int TrySetEnumPosition(int position, int cell);
    // The first entry storing the value (sign-extended): 1. None: the last entry and 0. The
    // unknown value is kept visible as the last entry on purpose: stored files and radios hold
    // values the tables do not name.
    int SetValue(std::int16_t value, int cell);

    // The position of the first entry whose text is `text` exactly, or -1.
    int FindText(const char* text) const;
    // The entry at a position (its text null until the tool adds it); value 0 and text ""
    // beyond the table.
    const FI_ENUM_ENTRY& EntryAt(int position) const;
    // Its text, "" for none.
    const char* EntryText(int position) const;
    // The position a cell holds, unchecked by messages (0 for a bad cell).
    int PositionOf(int cell) const;

    std::uint8_t entryCount;
    std::vector<FI_ENUM_ENTRY> entries;
    FI_CHECK_CALLBACK checkCallback;
    FI_NOTIFY_CALLBACK notifyCallback;
    // The longest text: the row builders make each view textWidth + 5 wide.
    std::uint8_t textWidth;
    std::uint8_t defaultValue;
    std::uint8_t defaultPosition;
    std::vector<std::int16_t> positions;

  protected:
    void MoveValue(int from, int to) override;
    // Stores a position the caller has range-checked.
    void StorePosition(int position, int cell);
};

// FI_ENUM and FI_BUTT are made with FI_CHOICE's arguments after the kind, and its defaults.
class FI_ENUM : public FI_CHOICE {
  public:
    template <typename... ARGUMENTS>
    explicit FI_ENUM(ARGUMENTS... arguments) : FI_CHOICE(FI_KIND_ENUM, arguments...) {}

    KIT_WINDOW_OBJECT* CreateView(int x, int y, int width, int helpContext, int cell) override;

    // Bad cell: "Error! Index %d is invalid in FI_ENUM::GetEnumPosition()" and 0.
    int GetEnumPosition(int cell) override;
    // 1 when set. Bad cell: "Error! Index %d is invalid in FI_ENUM::SetEnumPosition()" and 0; a
    // position at or beyond entryCount answers 0 and changes nothing.
    int SetEnumPosition(int position, int cell) override;

  protected:
    bool CreatesMadeView() const override { return false; }
};

class FI_BUTT : public FI_CHOICE {
  public:
    template <typename... ARGUMENTS>
    explicit FI_BUTT(ARGUMENTS... arguments) : FI_CHOICE(FI_KIND_BUTT, arguments...) {}

    KIT_WINDOW_OBJECT* CreateView(int x, int y, int width, int helpContext, int cell) override;

    // A bad cell answers 0 without a message.
    int GetEnumPosition(int cell) override;
    // 1 when set. Bad cell: "ERROR! Index %d is invalid in FI_BUTT::SetEnumPosition()" and 0; a
    // position at or beyond entryCount answers 0 and changes nothing.
    int SetEnumPosition(int position, int cell) override;
    // The first entry whose text is the text: 1. None: "ERROR! Str %s is invalid in
    // FI_BUTT::SetValueByStr()", the position unchanged, 0. Bad cell: "ERROR! Index %d is
    // invalid in FI_BUTT::SetValueByStr()", 0.
    int SetValueByStr(const char* text, int cell);
};
