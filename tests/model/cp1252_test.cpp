#include <gtest/gtest.h>

#include <string>

#include "model/cp1252.h"

namespace zandvonk {
namespace {

struct Conversion {
    std::string utf8;
    std::string cp1252;
};

TEST(Cp1252, CharactersOfTheCodePageTakeOneByte) {
    const Conversion cases[] = {
        {"Anoniem", "Anoniem"},
        {"", ""},
        {"Ren\u00E9", "Ren\xE9"},
        {"\u00A0\u00FF", "\xA0\xFF"},
        {"\u20AC", "\x80"},
        {"\u0178", "\x9F"},
        {"Z\u00F6e \u2013 \u0152uvre",
         "Z\xF6"
         "e \x96 \x8Cuvre"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(Cp1252, TheRangeWhereItDiffersFromLatin1) {
    const char* const expected[32] = {
        "\u20AC", nullptr,  "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
        "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", nullptr,  "\u017D", nullptr,
        nullptr,  "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
        "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", nullptr,  "\u017E", "\u0178",
    };
    for (int i = 0; i < 32; ++i) {
        const std::string byte(1, static_cast<char>(0x80 + i));
        // The five undefined bytes show as the replacement character.
        const std::string character = expected[i] ? expected[i] : "\uFFFD";
        EXPECT_EQ(Cp1252ToUtf8(byte), character) << "byte 0x" << std::hex << 0x80 + i;
    }
}

TEST(Cp1252, EveryDefinedByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) {
            all += static_cast<char>(b);
        }
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(std::string(1, '\0'))), std::string(1, '\0'));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D")), "?????");
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
    const Conversion cases[] = {
        {"\u4E2D\u6587", "??"},  // CJK
        {"\U0001F600!", "?!"},   // outside the BMP: one character, one '?'
        {"\u0080\u009F", "??"},  // C1 controls are not in the code page
        {"\u0141\u00F3d\u017A",
         "?\xF3"
         "d?"},  // Polish letters beyond it
        {"\uFFFD", "?"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(Cp1252, ALetterAndItsCombiningMarkBecomeTheComposedLetter) {
    const Conversion cases[] = {
        {"Rene\u0301", "Ren\xE9"},  // as some keyboards and input methods type it
        {"A\u0308n\u0303a\u030A", "\xC4\xF1\xE5"},
        {"C\u0327Y\u0308y\u0308", "\xC7\x9F\xFF"},
        {"S\u030Cz\u030C", "\x8A\x9E"},  // composed letters of the 0x80..0x9F range
        {"\u00E9\u0301", "\xE9?"},       // one mark composes; a second one is not in it
        {"q\u0301", "q?"},               // no composed letter: the mark stays a character
        {"\u0301e", "?e"},               // a mark before any letter takes nothing
        {"\u0141\u0301", "??"},
        {"\u212A\u212B\u037E", "K\xC5;"},  // signs that are another name for a letter
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(Cp1252, InvalidUtf8BecomesQuestionMarks) {
    const Conversion cases[] = {
        {"a\x80z", "a?z"},  // stray continuation byte
        {"a\xC3", "a?"},    // cut off at the end
        {"\xC3z", "?z"},    // cut off before a plain letter
        {"\xE2\x82", "?"},  // cut-off three-byte sequence: one piece
        {"\xE2\x82z", "?z"},
        {"\xC0\xAF", "??"},            // overlong '/'
        {"\xE0\x80\xAF", "???"},       // overlong three-byte form
        {"\xED\xA0\x80", "???"},       // surrogate half
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
        {"\xFF\xFE", "??"},
        {"\xC3\xA9\xC3", "\xE9?"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

}  // namespace
}  // namespace zandvonk
