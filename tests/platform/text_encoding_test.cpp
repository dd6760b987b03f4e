/*
 * Tests text_encoding::isChineseUtf8, which must accept Chinese text that is valid UTF-8. It must
 * reject plain or accented Latin text, broken sequences, and the GBK bytes made by codec::cp, even
 * when those bytes happen to be valid UTF-8. Mixed cases show that a single Chinese character
 * among accented Latin letters is not enough, while a lone one is.
 */
#include "platform/text_codec.h"
#include "platform/text_encoding.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using codec::cp;

namespace {

// Decodes the whole buffer with a fresh UTF-8 decoder and reports whether it met an error; the
// decoded text itself is discarded.
bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

TEST(TextEncoding, GbkNamesThatAreValidUtf8ByChanceStayGbk) {
    // Each of these GBK texts is valid UTF-8 and decodes to Latin, Greek, Cyrillic or Hebrew.
    const char* texts[] = {
        "郑伟",
        "郑伟 谢平 叶强",
        "[zbt]\r\nzbt=袁卢 魏肖 姚平\r\n",
        "谢平13800138000",
        "叶强\r\n郑伟\r\n",
    };
    for (const char* text : texts) {
        const QByteArray gbk = cp(text);
        // Guards the premise of the test: if a text is no longer valid UTF-8, the case stops
        // testing the chance overlap and fails loudly.
        ASSERT_TRUE(isValidUtf8(gbk)) << text << " no longer tests the chance case";
        EXPECT_FALSE(text_encoding::isChineseUtf8(gbk)) << text;
    }
}

TEST(TextEncoding, TellsUtf8ChineseFromOtherText) {
    struct Case {
        QByteArray bytes;
        bool chinese;
    };
    // "José 李" and "zbt=Café" are valid UTF-8 yet count as not Chinese. "zbt=Café 年会抽奖" counts as
    // Chinese, because its Chinese characters outweigh the one accented letter.
    const Case cases[] = {
        {"[zbt]\r\n特等奖人数=3\r\n滚动速度=20\r\n", true},
        {"[yanse]\r\n主标题字体=宋体\r\n", true},
        {"年", true},
        {"fbt=“第一届”年会，欢迎！", true},
        {"zbt=Café 年会抽奖", true},
        {"𠀀", true},
        {"zbt=Café", false},
        {"José 李", false},
        {"“…”", false},
        {"[zbt]\r\nzbt=plain ASCII\r\n", false},
        {"", false},
        {cp("[zbt]\r\n特等奖人数=3\r\n滚动速度=20\r\n"), false},
        {cp("[yanse]\r\n字体=宋体\r\n"), false},
        {QByteArray("\xE5\xB9"), false}, // a cut sequence is no UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(text_encoding::isChineseUtf8(c.bytes), c.chinese) << c.bytes.toHex(' ').data();
}
