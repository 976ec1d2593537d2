// Number fields: FI_INTEGER holds one number per cell in the tool's storage as a scaled 32-bit
// integer (a frequency in Hz, a time in tenths ...), shown and typed as a decimal number with
// its decimals. The scale is 1,000,000 or 1,000 by the unit flags, else 10^decimals. Defaults,
// bounds and steps are scaled values too, each a constant or a provider asked at every use. The
// conversions go through decimal text, never through a cast of a product, so 146.0125 MHz is
// 146012500 Hz exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/fields/fi_view.h"

class UI_BIGNUM;

// providerMask bits: which slots hold a provider instead of a constant.
inline constexpr std::uint8_t FI_PROVIDES_LOWER = 1;
inline constexpr std::uint8_t FI_PROVIDES_UPPER = 2;
inline constexpr std::uint8_t FI_PROVIDES_STEP = 4;
inline constexpr std::uint8_t FI_PROVIDES_DEFAULT = 8;

// unitFlags bits.
inline constexpr std::uint8_t FI_UNIT_MEGA = 1;        // scale 1,000,000 (Hz shown in MHz)
inline constexpr std::uint8_t FI_UNIT_KILO = 2;        // scale 1,000
inline constexpr std::uint8_t FI_BLANK_WHEN_ZERO = 4;  // zero shows as an empty field

// A scaled constant, or a provider when the slot's mask bit is set.
struct FI_SLOT {
    std::int32_t constant = 0;
    FI_VALUE_PROVIDER provider = nullptr;
    bool provided = false;
    // The provider's answer (0 for a null provider) or the constant.
    std::int32_t Read() const;
    // What the final validation asks: a constant 0 or a null provider holds 0.
    bool HoldsZero() const { return provided ? provider == nullptr : constant == 0; }
};

class FI_INTEGER : public FI_CELL_ITEM {
  public:
    // `values` must hold cellCount values; null gives the item storage of its own. Every cell
    // gets the default.
    FI_INTEGER(std::int32_t defaultValue, FI_VALUE_PROVIDER defaultProvider, std::int32_t lower,
               std::int32_t upper, std::int32_t step, FI_VALUE_PROVIDER lowerProvider,
               FI_VALUE_PROVIDER upperProvider, FI_VALUE_PROVIDER stepProvider,
               FI_NOTIFY_CALLBACK notifyCallback, std::int32_t* values, const char* identifier,
               FI_ROW_ARRAY* parentArray = nullptr, std::uint8_t providerMask = 0,
               std::uint8_t unitFlags = 0, std::uint8_t decimals = 0, std::uint8_t cellsPerRow = 1,
               std::uint8_t minShown = 1, std::uint8_t defaultShown = 1,
               std::uint8_t cellSpacing = 0);

    int SetDefault(int cell) override;
    KIT_WINDOW_OBJECT* CreateView(int x, int y, int width, int helpContext, int cell) override;

    // ---- Scaling ----
    // The power of ten of the scale: 6, 3, or the decimals.
    int ScalePower() const;
    // A shown value x scale, rounded to the nearest whole number (halves away from zero, the
    // sign kept), limited to the 32-bit range.
    std::int32_t ToRaw(double shown) const;
    // The same without the 32-bit limit, for the bounds check of what a user typed.
    std::int64_t ToRaw64(double shown) const;
    std::int64_t ToRaw64(const UI_BIGNUM& shown) const;
    // Scaled / scale.
    double FromRaw(std::int64_t raw) const;

    // ---- Accessors; a bad cell: "ERROR! Index %d is invalid in FI_INTEGER::GetValue()" (the
    // getters) or "... FI_INTEGER::SetValue()" (the setters), result 0 ----
    double GetValue(int cell);
    std::int32_t GetScaledValue(int cell);
    std::int32_t GetStoredValue(int cell);
    int SetValue(double shown, int cell);
    int SetStoredValue(std::int32_t scaled, int cell);
    int OrStoredValue(std::int32_t scaled, int cell);
    // The default's shown value.
    double GetDefault();
    std::int32_t GetLowerBound() const { return lowerSlot.Read(); }
    std::int32_t GetUpperBound() const { return upperSlot.Read(); }
    std::int32_t GetStep() const { return stepSlot.Read(); }

    // The bounds check of the edit protocol for the number a view shows: 0, or -1 after the
    // message. Accepts everything while busyFlag is set.
    std::int16_t CheckBounds(KIT_WINDOW_OBJECT* view);
    // Its tests on a scaled value: the lower bound, the upper bound and the step, in that order;
    // the first failing one shows its message at once. During the final validation a slot that
    // holds 0 is not tested. 0 or -1.
    std::int16_t CheckValueBounds(std::int64_t value);

    bool BlankWhenZero() const { return (unitFlags & FI_BLANK_WHEN_ZERO) != 0; }

    std::uint8_t providerMask;
    std::uint8_t unitFlags;
    std::uint8_t decimals;
    FI_NOTIFY_CALLBACK notifyCallback;
    std::int32_t* values;
    FI_SLOT defaultSlot;
    FI_SLOT lowerSlot;
    FI_SLOT upperSlot;
    FI_SLOT stepSlot;

  protected:
    void MoveValue(int from, int to) override;
    // The number views are one wider than the width the row builders step by.
    int RowStep(int viewWidth) const override { return viewWidth + cellSpacing; }

  private:
    bool CheckCell(int cell, const char* format) const;
    std::vector<std::int32_t> ownValues_;
};
