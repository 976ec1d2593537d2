// Band tables as data: per radio type code (the stored value of a tool's `radioType` choice) the
// band limits and the IF offset, all in Hz. Each tool holds its own constant table and answers its
// band lookups through these steps; nothing here owns anything.
#pragma once

#include <cstdint>
#include <span>

struct BAND_ROW {
    std::int32_t code;  // the stored value of the `radioType` choice
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t ifOffset;  // or the receive base, of a tool whose table counts from it
};

// No two rows of a table share a code, so that a code has one band (checked where a table is).
constexpr bool BandCodesUnique(std::span<const BAND_ROW> table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (table[i].code == table[j].code) return false;
    return true;
}

// The row of a code, or null for a code the table does not hold.
inline const BAND_ROW* FindBandRowIn(std::span<const BAND_ROW> table, std::int32_t code) {
    for (const BAND_ROW& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

// A band's lower limit, upper limit and IF offset; 0 without a band (a code no row holds, which a
// damaged item can bring).
inline std::int32_t LowerLimitOf(const BAND_ROW* band) {
    return band != nullptr ? band->lower : 0;
}
inline std::int32_t UpperLimitOf(const BAND_ROW* band) {
    return band != nullptr ? band->upper : 0;
}
inline std::int32_t IfOffsetOf(const BAND_ROW* band) {
    return band != nullptr ? band->ifOffset : 0;
}
