/*
 * Checks that xlsx_number_format renders a stored cell value the way a spreadsheet shows it under
 * a given format code. The codes may be custom or built-in by number. formatOf turns each case's
 * code into a NumberFormat, and format does the rendering. The cases span padding, grouping,
 * rounding, percent, scientific, sections, fractions, dates and times, text, 15-digit precision
 * and a text section's literals.
 */
#include "spreadsheet/xlsx_number_format.h"

#include <gtest/gtest.h>

using xlsx_number_format::NumberFormat;

namespace {

struct Case {
    // The built-in form is "#" followed by a digit, so custom codes that start with "#", such as
    // "#,##0" or "#.##", still parse as codes.
    const char* code; // a format code, or "#n" for built-in format n
    const char* stored;
    const char* shown;
};

NumberFormat formatOf(const char* code) {
    const QString text = QString::fromUtf8(code);
    // For "#14" this yields builtIn(14). For "#,##0" the second character is not a digit, so
    // fromCode is used.
    return text.startsWith(u'#') && text.size() > 1 && text[1].isDigit()
               ? NumberFormat::builtIn(text.mid(1).toInt())
               : NumberFormat::fromCode(text);
}

} // namespace

TEST(XlsxNumberFormatTest, NumbersReadAsTheirFormatShowsThem) {
    // The expectations fix several rules. A trailing comma in "#,##0," divides by a thousand, so
    // 1234567 shows as 1,235. "0.00" turns 2.675 into 2.68, which is decimal rounding rather than
    // the binary value's. A padded format never truncates, so 1234567 under "000000" stays seven
    // digits. "##0.0E+0" keeps the exponent a multiple of three, so 12345 shows as 12.3E+3.
    const Case cases[] = {
        // zero padding: staff numbers
        {"000000", "1115", "001115"},
        {"000000", "1234567", "1234567"},
        {"\"A\"0000", "42", "A0042"},
        {"000-0000", "1234567", "123-4567"},
        // thousands and fixed decimals, rounding half away from zero as spreadsheets do
        {"#,##0", "1115", "1,115"},
        {"#,##0", "1234567.6", "1,234,568"},
        {"#,##0.00", "-1234.5", "-1,234.50"},
        {"0.00", "2.675", "2.68"},
        {"0.00", "12.5", "12.50"},
        {"0.0", "0.05", "0.1"},
        {"#.##", "1", "1."},
        {"0.0#", "3.1", "3.1"},
        {"#,##0,", "1234567", "1,235"},
        {"0", "0.4", "0"},
        {"0", "9.5", "10"},
        // percent
        {"0%", "0.5", "50%"},
        {"0.00%", "0.12345", "12.35%"},
        // scientific: no longer a date
        {"0.00E+00", "12345", "1.23E+04"},
        {"0.00E+00", "0.000123", "1.23E-04"},
        {"0.00E+00", "99999", "1.00E+05"},
        {"##0.0E+0", "12345", "12.3E+3"},
        // sections: negative, zero, text
        {"0;(0)", "-5", "(5)"},
        {"0;-0;\"零\"", "0", "零"},
        {"0;-0;;@", "0", ""},
        {"[>=100]\"大\";\"小\"", "150", "大"},
        {"[>=100]\"大\";\"小\"", "50", "小"},
        // fractions
        {"# ?/?", "1.5", "1 1/2"},
        {"?/8", "0.375", "3/8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.stored);
        // The second argument is false in every case in this file.
        EXPECT_EQ(formatOf(c.code).format(QString::fromUtf8(c.stored), false),
                  QString::fromUtf8(c.shown));
    }
}

TEST(XlsxNumberFormatTest, DatesTimesTextAndBuiltInFormatsReadAsShown) {
    // Date and time cases take stored day serials and fractions of a day. For example, 0.75 under
    // "h:mm AM/PM" shows as 6:00 PM, and 1.5 under "[h]:mm" counts past a day to 36:00. The
    // built-in cases show that each number maps to its own code, for example #37 puts negatives in
    // parentheses.
    const Case cases[] = {
        // dates and times
        {"yyyy\"年\"m\"月\"d\"日\"", "45000", "2023年3月15日"},
        {"yyyy/mm/dd", "36526", "2000/01/01"},
        {"d-mmm-yy", "45000", "15-Mar-23"},
        {"h:mm", "0.5", "12:00"},
        {"h:mm AM/PM", "0.75", "6:00 PM"},
        {"hh:mm:ss", "0.000011574", "00:00:01"},
        {"[h]:mm", "1.5", "36:00"},
        {"mm:ss.0", "0.00001157407", "00:01.0"},
        {"yyyy-mm-dd h:mm:ss", "45351.3958333333", "2024-02-29 9:30:00"},
        {"aaaa", "45000", "星期三"},
        // text
        {"@", "1115", "1115"},
        {"General", "13800000001", "13800000001"},
        // built-in formats by number
        {"#1", "3.6", "4"},
        {"#2", "3.6", "3.60"},
        {"#3", "1115", "1,115"},
        {"#4", "1115", "1,115.00"},
        {"#9", "0.5", "50%"},
        {"#10", "0.5", "50.00%"},
        {"#11", "12345", "1.23E+04"},
        {"#12", "0.25", "1/4"},
        {"#14", "45000", "2023-03-15"},
        {"#20", "0.5", "12:00"},
        {"#22", "45000.5", "2023-03-15 12:00"},
        {"#31", "45000", "2023年3月15日"},
        {"#37", "-1115", "(1,115)"},
        {"#46", "1.5", "36:00:00"},
        {"#48", "12345", "12.3E+3"},
        {"#49", "1115", "1115"},
        {"#0", "1115", "1115"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.stored);
        EXPECT_EQ(formatOf(c.code).format(QString::fromUtf8(c.stored), false),
                  QString::fromUtf8(c.shown));
    }
}

TEST(XlsxNumberFormatTest, LongNumbersKeepFifteenSignificantDigits) {
    // Digits past the fifteenth significant one show as zeros. 110101199001011234 becomes
    // 110101199001011000 whether written in full or in exponent form, and exactly fifteen digits
    // come through unchanged.
    const Case cases[] = {
        {"General", "110101199001011234", "110101199001011000"},
        {"General", "1.10101199001011E+17", "110101199001011000"},
        {"0", "110101199001011234", "110101199001011000"},
        {"General", "-1234567890123456789", "-1234567890123460000"},
        {"General", "123456789012345", "123456789012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.stored);
        EXPECT_EQ(formatOf(c.code).format(QString::fromUtf8(c.stored), false),
                  QString::fromUtf8(c.shown));
    }
}

TEST(XlsxNumberFormatTest, ATextSectionShowsTextCellsWithItsLiterals) {
    // A lone "@" leaves text cells as they are, but a fourth section with a literal prefixes the
    // literal to the text.
    EXPECT_FALSE(NumberFormat::fromCode(u"@").changesText());
    EXPECT_EQ(NumberFormat::fromCode(u"@").formatText(u"郑伟"), QStringLiteral("郑伟"));
    const NumberFormat labelled = NumberFormat::fromCode(u"0;-0;0;\"工号：\"@");
    EXPECT_TRUE(labelled.changesText());
    EXPECT_EQ(labelled.formatText(u"A7"), QStringLiteral("工号：A7"));
}
