/*
 * Tests masking::mask through a parameterized table whose case names become the test names, then
 * masking::maskForDisplay, which reads its switch and parameters from the PrizeSettings it is
 * given on each call.
 */
#include "draw/masking.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char* name;
    QByteArray entry;
    QByteArray left;
    QByteArray right;
    QByteArray replacement;
    QByteArray expected;
};

class MaskingTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskingTable, Masks) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(masking::mask(c.entry, c.left, c.right, c.replacement), c.expected);
}

// Three two-byte characters in the code page, so byte 3 falls inside the second character and the
// mask splits it.
const QByteArray kJiaYiBing = codec::cp("甲乙丙"); // six bytes

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskingTable,
    ::testing::Values(
        MaskCase{"FourStars", "12345678901", "4", "7", "****", "123****8901"},
        MaskCase{"OneStarForFourBytes", "12345678901", "4", "7", "*", "123*8901"},
        MaskCase{"HalfACharacter", kJiaYiBing, "1", "3", "XXX", "XXX" + kJiaYiBing.mid(3)},
        MaskCase{"RightBeforeLeftInsertsOnly", "12345678901", "5", "2", "#", "1234#5678901"},
        MaskCase{"RightOneBeforeLeftDeletesNothing", "12345", "3", "2", "#", "12#345"},
        MaskCase{"LeftBeyondTheEndAppends", "12345", "9", "12", "**", "12345**"},
        MaskCase{"LeftZeroCountsFromTheStart", "12345", "0", "2", "*", "*45"},
        MaskCase{"LeftNegative", "12345", "-2", "1", "*", "*5"},
        MaskCase{"RightBeyondTheEndClips", "12345", "3", "99", "*", "12*"},
        MaskCase{"EmptyReplacementRemoves", "12345678901", "4", "7", "", "1238901"},
        MaskCase{"NonNumericReadsAsZero", "12345", "x", "y", "*", "*2345"},
        MaskCase{"FractionsTruncate", "12345678", "2.9", "4.5", "*", "1*45678"},
        MaskCase{"HugePositionsClip", "12345", "1e20", "1e21", "*", "12345*"},
        MaskCase{"EmptyEntry", "", "4", "7", "****", "****"}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

// Masking off shows the entry unchanged, and switching it on alone applies the default mask over
// bytes 4 to 7. Left 1, right 10 with one star then hides all but the last byte.
TEST(MaskingTest, DisplayFollowsTheLiveSettings) {
    PrizeSettings settings;
    EXPECT_EQ(masking::maskForDisplay("12345678901", settings), "12345678901");
    settings.setFlag(PrizeSettings::Flag::MaskEnabled, true);
    EXPECT_EQ(masking::maskForDisplay("12345678901", settings), "123****8901");
    settings.setOption(PrizeSettings::Option::MaskChars, "*");
    settings.setOption(PrizeSettings::Option::MaskLeft, "1");
    settings.setOption(PrizeSettings::Option::MaskRight, "10");
    EXPECT_EQ(masking::maskForDisplay("12345678901", settings), "*1");
}

} // namespace
