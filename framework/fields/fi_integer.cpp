/*
 * Keeps each cell's number as a scaled integer and converts it to and from the decimal the user
 * sees. Setting a value runs from the shown double through decimal digits to 64 bits and is then
 * cut to 32; reading divides by the scale. Bounds checking takes the number from the view instead
 * of the cell and keeps it at 64 bits, so an entry too large for storage is still compared at its
 * real size. Scale, default, bounds and step all rest on the same power of ten.
 */
#include "framework/fields/fi_integer.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/fields/fi_integer_view.h"
#include "framework/framework_globals.h"
#include "framework/report_message.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_window.h"

namespace {

constexpr const char* GETTER_INDEX_ERROR = "ERROR! Index %d is invalid in FI_INTEGER::GetValue()";
constexpr const char* SETTER_INDEX_ERROR = "ERROR! Index %d is invalid in FI_INTEGER::SetValue()";

double PowerOfTen(int power) {
    double scale = 1.0;
    for (int i = 0; i < power; ++i) scale *= 10.0;
    return scale;
}

// shown x 10^power, rounded half away from zero, from the exact decimal expansion of the double
// (printf writes it exactly), so that no product is ever rounded in binary.
std::int64_t ScaleDecimal(double shown, int power) {
    if (!std::isfinite(shown)) return 0;
    // Just below the 64-bit maximum, divided by the scale, so the digit loops below cannot
    // overflow: at power 6 shown values from 9.2e12 up are cut off. It also holds the text to 19
    // digits before the point, which fits the buffer.
    const double limit = 9.2e18 / PowerOfTen(power);
    if (shown >= limit) return std::numeric_limits<std::int64_t>::max();
    if (shown <= -limit) return std::numeric_limits<std::int64_t>::min();
    char text[160];
    std::snprintf(text, sizeof text, "%.80f", std::fabs(shown));
    std::int64_t magnitude = 0;
    const char* p = text;
    for (; *p != '\0' && *p != '.'; ++p) magnitude = magnitude * 10 + (*p - '0');
    if (*p == '.') ++p;
    for (int i = 0; i < power; ++i) {
        const int digit = *p != '\0' ? *p++ - '0' : 0;
        magnitude = magnitude * 10 + digit;
    }
    // The first digit not taken decides the rounding: 2.5 at power 0 gives 2, sees '5' and becomes
    // 3. The sign returns afterwards, so -2.5 becomes -3.
    if (*p >= '5') ++magnitude;
    return shown < 0 ? -magnitude : magnitude;
}

std::int32_t Limit32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// Fills only the member in force; the other keeps its default, so an ignored constant or provider
// leaves no trace in the slot.
FI_SLOT MakeSlot(std::int32_t constant, FI_VALUE_PROVIDER provider, bool provided) {
    FI_SLOT slot;
    slot.provided = provided;
    if (provided) {
        slot.provider = provider;
    } else {
        slot.constant = constant;
    }
    return slot;
}

// Floor division of 64-bit values (the step test asks floor(v / step)).
__int128 FloorDivide(__int128 a, __int128 b) {
    __int128 q = a / b;
    // -7 by 2 truncates to -3 with a remainder, so q becomes -4; -8 by 2 has none and stays -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;  // a / b truncates toward zero
    return q;
}

// Needs the wide type: ToRaw64 can answer the smallest 64-bit number, whose magnitude does not fit
// 64 bits.
__int128 Magnitude(__int128 v) {
    return v < 0 ? -v : v;
}

}  // namespace

std::int32_t FI_SLOT::Read() const {
    if (provided) return provider != nullptr ? provider() : 0;
    return constant;
}

FI_INTEGER::FI_INTEGER(std::int32_t defaultValue, FI_VALUE_PROVIDER defaultProvider,
                       std::int32_t lower, std::int32_t upper, std::int32_t step,
                       FI_VALUE_PROVIDER lowerProvider, FI_VALUE_PROVIDER upperProvider,
                       FI_VALUE_PROVIDER stepProvider, FI_NOTIFY_CALLBACK notifyCallback,
                       std::int32_t* values, const char* identifier, FI_ROW_ARRAY* parentArray,
                       std::uint8_t providerMask, std::uint8_t unitFlags, std::uint8_t decimals,
                       std::uint8_t cellsPerRow, std::uint8_t minShown, std::uint8_t defaultShown,
                       std::uint8_t cellSpacing)
    : FI_CELL_ITEM(FI_KIND_INTEGER, identifier, parentArray, 0, cellsPerRow, minShown, defaultShown,
                   cellSpacing),
      providerMask(providerMask),
      unitFlags(unitFlags),
      decimals(decimals),
      notifyCallback(notifyCallback),
      values(values),
      defaultSlot(MakeSlot(defaultValue, defaultProvider, providerMask & FI_PROVIDES_DEFAULT)),
      lowerSlot(MakeSlot(lower, lowerProvider, providerMask & FI_PROVIDES_LOWER)),
      upperSlot(MakeSlot(upper, upperProvider, providerMask & FI_PROVIDES_UPPER)),
      stepSlot(MakeSlot(step, stepProvider, providerMask & FI_PROVIDES_STEP)) {
    // The parameter hides the member, hence this->. The member then points into ownValues_, which
    // must not be resized afterwards.
    if (this->values == nullptr) {
        ownValues_.assign(cellCount, 0);
        this->values = ownValues_.data();
    }
    // A default provider is already called here, during construction, so it must be able to answer
    // by then. The loop overwrites whatever the caller's storage held.
    const std::int32_t start = ToRaw(GetDefault());
    for (int cell = 0; cell < cellCount; ++cell) this->values[cell] = start;
}

// Mega wins when both unit bits are set. With either one, decimals no longer affects the scale,
// only the places shown: 146012500 under mega is 146.0125 even with 4 decimals.
int FI_INTEGER::ScalePower() const {
    if ((unitFlags & FI_UNIT_MEGA) != 0) return 6;
    if ((unitFlags & FI_UNIT_KILO) != 0) return 3;
    return decimals;
}

std::int64_t FI_INTEGER::ToRaw64(double shown) const {
    return ScaleDecimal(shown, ScalePower());
}

std::int64_t FI_INTEGER::ToRaw64(const UI_BIGNUM& shown) const {
    return shown.Scaled(ScalePower());
}

// Out-of-range results stick at the limit instead of wrapping: 3000 under mega is 3000000000 and
// is cut to 2147483647.
std::int32_t FI_INTEGER::ToRaw(double shown) const {
    return Limit32(ToRaw64(shown));
}

double FI_INTEGER::FromRaw(std::int64_t raw) const {
    return static_cast<double>(raw) / PowerOfTen(ScalePower());
}

bool FI_INTEGER::CheckCell(int cell, const char* format) const {
    if (IsCell(cell)) return true;
    ReportOkMessage(format, cell);
    return false;
}

// A bad cell's 0 looks like a stored zero, so callers that must tell them apart need to check the
// index first.
double FI_INTEGER::GetValue(int cell) {
    if (!CheckCell(cell, GETTER_INDEX_ERROR)) return 0;
    return FromRaw(values[cell]);
}

std::int32_t FI_INTEGER::GetScaledValue(int cell) {
    if (!CheckCell(cell, GETTER_INDEX_ERROR)) return 0;
    return ToRaw(FromRaw(values[cell]));
}

std::int32_t FI_INTEGER::GetStoredValue(int cell) {
    if (!CheckCell(cell, GETTER_INDEX_ERROR)) return 0;
    return values[cell];
}

int FI_INTEGER::SetValue(double shown, int cell) {
    if (!CheckCell(cell, SETTER_INDEX_ERROR)) return 0;
    values[cell] = ToRaw(shown);
    return 1;
}

int FI_INTEGER::SetStoredValue(std::int32_t scaled, int cell) {
    if (!CheckCell(cell, SETTER_INDEX_ERROR)) return 0;
    values[cell] = scaled;
    return 1;
}

// Treats the stored integer as bits, with no scaling: 1 combined with 4 leaves 5. Bits can be set
// this way but not cleared.
int FI_INTEGER::OrStoredValue(std::int32_t scaled, int cell) {
    if (!CheckCell(cell, SETTER_INDEX_ERROR)) return 0;
    values[cell] |= scaled;
    return 1;
}

double FI_INTEGER::GetDefault() {
    return FromRaw(defaultSlot.Read());
}

// Reads the slot anew, so a provider may give a different default than it did at construction.
int FI_INTEGER::SetDefault(int cell) {
    return SetValue(GetDefault(), cell);
}

// Checks neither index, so both must be valid cells. The source cell keeps its value.
void FI_INTEGER::MoveValue(int from, int to) {
    values[to] = values[from];
}

std::int16_t FI_INTEGER::CheckValueBounds(std::int64_t value) {
    // Outside the final validation a constant 0 is a real bound: an upper bound of 0 refuses every
    // positive number. During it such a slot is skipped, but a provider that answers 0 is still
    // tested as a bound.
    const bool testAll = finalValidationActive == 0;
    const std::int64_t lower = lowerSlot.Read();
    const std::int64_t upper = upperSlot.Read();
    const std::int64_t step = stepSlot.Read();
    const int d = decimals;
    if ((testAll || !lowerSlot.HoldsZero()) && lower > value) {
        ReportOkMessage("ERROR! Out of bounds - %.*f is less than %.*f", d, FromRaw(value), d,
                        FromRaw(lower));
        return -1;
    }
    if ((testAll || !upperSlot.HoldsZero()) && upper < value) {
        ReportOkMessage("ERROR! Out of bounds - %.*f is greater than %.*f", d, FromRaw(value), d,
                        FromRaw(upper));
        return -1;
    }
    if ((testAll || !stepSlot.HoldsZero()) && step != 0) {
        // Multiples count from 0, not from the lower bound. With step 10, 25 gives q 2 and 20
        // differs, so it is refused; -25 floors to -3 and 30 differs; -20 gives 2 and passes. Step
        // 0 is kept out above, as it would divide by zero.
        const __int128 q = Magnitude(FloorDivide(value, step));
        if (Magnitude(value) != static_cast<__int128>(step) * q) {
            ReportOkMessage("ERROR! Out of bounds - %.*f is not a multiple of %.*f", d,
                            FromRaw(value), d, FromRaw(step));
            return -1;
        }
    }
    return 0;
}

std::int16_t FI_INTEGER::CheckBounds(KIT_WINDOW_OBJECT* view) {
    if (busyFlag != 0) return 0;
    auto* number = dynamic_cast<KIT_NUMBER*>(view);
    // A view that is not a number field is checked as 0.
    const std::int64_t value = number != nullptr ? ToRaw64(number->Value()) : 0;
    constexpr std::uint16_t HELD_BITS = FI_IN_CALLBACK | FI_NOTIFY_HELD;
    // The earlier state of the bits is kept because the check may start while they are already
    // set; they must come out as they went in.
    const std::uint16_t before = flags & HELD_BITS;
    flags |= HELD_BITS;
    KIT_WINDOW* window = view != nullptr ? view->ParentWindow() : nullptr;
    KIT_WINDOW_OBJECT* current = window != nullptr ? window->Current() : nullptr;
    FI_ITEM* currentItem = FieldItemOf(current);
    if (currentItem != nullptr) currentItem->flags |= HELD_BITS;
    const std::int16_t result = CheckValueBounds(value);
    // Must come before the restore below: the current object may be another cell of this same
    // item, and clearing afterwards would lose the bits saved in before.
    if (current != view && currentItem != nullptr) {
        currentItem->flags &= static_cast<std::uint16_t>(~HELD_BITS);
    }
    flags = static_cast<std::uint16_t>((flags & ~HELD_BITS) | before);
    return result;
}

KIT_WINDOW_OBJECT* FI_INTEGER::CreateView(int x, int y, int width, int helpContext, int cell) {
    int objectFlags = OF_MARK_ON_ENTRY | OF_BORDER;
    // Follows the default, not the cell's present value; AddIntegerRow looks at the cell instead.
    if (BlankWhenZero() && defaultSlot.Read() == 0) objectFlags |= OF_BLANK_ZERO;
    return new FI_INTEGER_VIEW(this, x, y, width, width, helpContext, cell, objectFlags);
}
