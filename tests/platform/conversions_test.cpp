/*
 * Pins down the conversions helpers between text and numbers. textToNumber reads the longest
 * leading decimal number, including full-width digits, signs, point and exponent, and gives 0
 * where none starts. numberToText prints integers plainly and other values with thirteen
 * significant digits. The integer conversions truncate or floor and clamp to the int range, and
 * the byte helpers work on the bytes produced by codec::cp. A fixture switches LC_NUMERIC to a
 * comma-decimal locale to show that the number rules ignore the C locale.
 */
#include "platform/conversions.h"
#include "platform/text_codec.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using codec::cp;

namespace {

// The desktop's locale, as Qt sets it at start-up, with a comma as the decimal separator.
class CommaDecimalLocale : public ::testing::Test {
  protected:
    // The previous locale is copied into a string before switching, because the pointer setlocale
    // returns may be overwritten by the next call. ASSERT_NE here fails the test rather than
    // skipping it when the locale is not installed.
    void SetUp() override {
        m_previous = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
            << "the locale de_DE.UTF-8 is missing; scripts/install-deps.sh generates it";
    }
    // Restores the saved numeric locale so that later tests run under the locale they started
    // with.
    void TearDown() override { std::setlocale(LC_NUMERIC, m_previous.c_str()); }

  private:
    std::string m_previous;
};

} // namespace

TEST(TextToNumber, ParsesTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Only one sign, decimal digits, one point and an exponent are read, so "+-7", "0x10", "inf"
    // and "nan" give 0. An exponent without digits, as in "2e" or "2e+", is dropped and the
    // mantissa kept. Overflow saturates at the largest finite double, while underflow goes to 0 or
    // to a denormal: 123456789e-330 gives 1.23456789e-322.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"30", 30},
        {"  42abc", 42},
        {"-2.5", -2.5},
        {"+7", 7},
        {"+-7", 0},
        {"-+7", 0},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+2x", 100},
        {"2e", 2},
        {"2e+", 2},
        {"1.5e-1", 0.15},
        {"0x10", 0},
        {"-", 0},
        {".", 0},
        {"12 34", 12},
        {"inf", 0},
        {"nan", 0},
        {"\t9", 9},
        {"３０", 30},
        {"－１２．５", -12.5},
        {"１ｅ２", 100},
        {"１Ｅ２", 100},
        {"3人", 3},
        {"人3", 0},
        {"1e999", 1.7976931348623157e308},
        {"-1e999", -1.7976931348623157e308},
        {"1e-999", 0},
        {"0.00001e-320", 0},
        {"123456789e-330", 1.23456789e-322},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so values such as 0.15 and the
    // denormal need not match bit for bit.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(conversions::textToNumber(cp(c.text)), c.expected) << c.text;
}

TEST(NumberToText, UsesPlainIntegersAndThirteenSignificantDigits) {
    EXPECT_EQ(conversions::numberToText(30), "30");
    EXPECT_EQ(conversions::numberToText(-7), "-7");
    EXPECT_EQ(conversions::numberToText(30.0), "30");
    EXPECT_EQ(conversions::numberToText(1.0), "1");
    EXPECT_EQ(conversions::numberToText(0.5), "0.5");
    // A large double is printed in exponent form, not as a long run of integer digits.
    EXPECT_EQ(conversions::numberToText(1e20), "1e+20");
    EXPECT_EQ(conversions::numberToText(1.0 / 3.0), "0.3333333333333");
    EXPECT_EQ(conversions::boolToText(true), cp("真"));
    EXPECT_EQ(conversions::boolToText(false), cp("假"));
}

// Under the comma locale, "0,5" stops at the comma after reading "0", giving 0. The full-width
// "－１２．５ｅ１" is -12.5 times 10, giving -125.
TEST_F(CommaDecimalLocale, NumbersStillUseThePoint) {
    EXPECT_EQ(conversions::textToNumber("0.5"), 0.5);
    EXPECT_EQ(conversions::textToNumber(cp("－１２．５ｅ１")), -125);
    EXPECT_EQ(conversions::textToNumber("0,5"), 0) << "a comma ends the number";
    EXPECT_EQ(conversions::textToInt("2.9"), 2);
    EXPECT_EQ(conversions::numberToText(0.5), "0.5");
    EXPECT_EQ(conversions::numberToText(-1234.25), "-1234.25");
    EXPECT_EQ(conversions::numberToText(1.0 / 3.0), "0.3333333333333");
}

// truncToInt rounds toward zero and floorToInt rounds down, so -2.9 gives -2 but -1.5 gives -2.
// Out-of-range values clamp to INT_MAX or INT_MIN, and NaN gives 0. textToInt truncates the parsed
// number the same way. nearlyEqual accepts a difference of 5e-8 but not one of 2e-7.
TEST(IntegerConversion, TruncatesOrFloorsAndStaysInRange) {
    EXPECT_EQ(conversions::truncToInt(2.9), 2);
    EXPECT_EQ(conversions::truncToInt(-2.9), -2);
    EXPECT_EQ(conversions::floorToInt(-1.5), -2);
    EXPECT_EQ(conversions::floorToInt(444.21), 444);
    EXPECT_EQ(conversions::truncToInt(1920 + 4.0), 1924);
    EXPECT_EQ(conversions::truncToInt(1e20), 2147483647);
    EXPECT_EQ(conversions::truncToInt(-1e20), -2147483647 - 1);
    EXPECT_EQ(conversions::truncToInt(std::nan("")), 0);
    EXPECT_EQ(conversions::textToInt("12.9ms"), 12);
    EXPECT_EQ(conversions::textToInt("-2.9"), -2);
    EXPECT_EQ(conversions::textToInt("abc"), 0);
    EXPECT_TRUE(conversions::nearlyEqual(5.0, 5.00000005));
    EXPECT_FALSE(conversions::nearlyEqual(5.0, 5.0000002));
}

TEST(TrimTrailingSpaces, RemovesAsciiAndFullWidthSpacesOnly) {
    EXPECT_EQ(conversions::trimTrailingSpaces(cp("甲乙    ")), cp("甲乙"));
    EXPECT_EQ(conversions::trimTrailingSpaces(cp("甲乙　 　")), cp("甲乙"));
    // A line break is not a space, so the trailing "\r\n" survives.
    EXPECT_EQ(conversions::trimTrailingSpaces(cp("甲\r\n")), cp("甲\r\n"));
    EXPECT_EQ(conversions::trimTrailingSpaces(""), "");
    EXPECT_EQ(conversions::trimTrailingSpaces("   "), "");
    // "、" is A1 A2 and "　" is A1 A1: a character ending in A1 next to a space is kept whole.
    const QByteArray tricky = QByteArray("\xB0\xA1", 2) + QByteArray("\xA1\xA1", 2);
    EXPECT_EQ(conversions::trimTrailingSpaces(tricky), QByteArray("\xB0\xA1", 2));
}

// Positions are one-based, and a start of 0 or below acts as 1: "12345678901" with start 0 and
// length 2 drops "12". A start past the end appends. A length running past the end deletes to the
// end, and a negative length deletes nothing but still inserts.
TEST(ReplaceRange, DeletesBytesAtAOneBasedPositionThenInserts) {
    struct Case {
        const char* text;
        int start;
        int length;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"12345678901", 4, 4, "****", "123****8901"},
        {"12345678901", 4, 4, "*", "123*8901"},
        {"12345678901", 0, 2, "#", "#345678901"},
        {"12345678901", -5, 1, "", "2345678901"},
        {"123", 10, 2, "X", "123X"},
        {"123", 2, 50, "", "1"},
        {"123", 2, -1, "X", "1X23"},
        {"", 1, 1, "X", "X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conversions::replaceRange(c.text, c.start, c.length, c.replacement), c.expected)
            << c.text << " " << c.start << " " << c.length;
    // Each of the seven Chinese characters counts as two bytes and the space and the "3" as one
    // each: 7 × 2 + 2 = 16.
    EXPECT_EQ(conversions::textByteLength(cp("一等奖 已抽取3名")), 16);
}
