/*
 * Checks the translation between CP437 bytes and Unicode in both directions, and the UTF-8
 * encoding of the result.
 */
#include "platform/kit/kit_cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, MapsBoxAndGlyphCharactersBothWays) {
    struct Case {
        std::uint8_t byte;
        char32_t unicode;
    };
    // 0x10 and 0x7F are control codes in ASCII but stand for glyphs here.
    const Case cases[] = {{'A', U'A'},       {0xC4, U'\u2500'}, {0xB3, U'\u2502'},
                          {0xDA, U'\u250C'}, {0xC9, U'\u2554'}, {0xB0, U'\u2591'},
                          {0xDB, U'\u2588'}, {0x10, U'\u25BA'}, {0x7F, U'\u2302'},
                          {0x81, U'\u00FC'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Cp437ToUnicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(platform::UnicodeToCp437(c.unicode), c.byte) << int(c.byte);
    }
}

TEST(Cp437, AnswersMinusOneForCharactersItLacks) {
    EXPECT_EQ(platform::UnicodeToCp437(U'\u20AC'), -1);
    EXPECT_EQ(platform::UnicodeToCp437(U'\U0001F600'), -1);
    // A tab comes back as its own code, not as -1.
    EXPECT_EQ(platform::UnicodeToCp437(U'\t'), '\t');
}

TEST(Cp437, EncodesUtf8) {
    char out[8];
    int n = 0;
    // Advances n by the bytes written, here three for U+2500, and n then gives the string its
    // length.
    platform::AppendUtf8(platform::Cp437ToUnicode(0xC4), out, n);
    EXPECT_EQ(std::string(out, n), "\xE2\x94\x80");
}

}  // namespace
