/*
 * Checks that codec::toUnicodeEach gives one string per byte text with no decoder state carried
 * across. A text ending in half a character must not swallow the next text's start, and empty
 * input must give an empty string.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

TEST(TextCodec, ManyTextsDecodeAsEachAloneWithNothingCarriedOver) {
    const QList<QByteArray> texts = {codec::cp("张三"),     "\xD5",       "a",
                                     codec::cp("（放弃）"), QByteArray(), codec::cp("𠀀")};
    const QStringList each = codec::toUnicodeEach(texts);
    ASSERT_EQ(each.size(), texts.size());
    EXPECT_EQ(each[0], QStringLiteral("张三"));
    // A text cut inside a character ends there: the next text starts afresh.
    EXPECT_FALSE(each[1].contains(QLatin1Char('a')));
    EXPECT_EQ(each[2], QStringLiteral("a"));
    EXPECT_EQ(each[3], QStringLiteral("（放弃）"));
    EXPECT_EQ(each[4], QString());
    EXPECT_EQ(each[5], QStringLiteral("𠀀"));
}
