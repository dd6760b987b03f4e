// peizhi.a as an operator leaves it after editing it by hand: quoted values, a broken section
// line, a file saved as UTF-8 by a Linux editor, values longer than a read returns.
#include "config/config_file.h"
#include "platform/text_codec.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>

using codec::cp;

namespace {

// The UTF-8 byte-order mark. Cases put it in front of a file image to check that a read skips it
// and that a write keeps it at the very front.
const QByteArray kBom("\xEF\xBB\xBF");

// Source literals are UTF-8, so a plain QByteArray of one is a UTF-8 file image.
QByteArray utf8(const char* text) {
    // cp() gives the same words in the code page, so one case can hold the same text in either
    // encoding.
    return QByteArray(text);
}

// Joins times copies of piece. A count of zero or less gives an empty array. Used to build values
// longer than a read returns.
QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Each test gets a new TempEventFolder. config() builds a new ConfigFile on every call, so a read
// through it does not use the object that did the writing.
class HandEditedConfigTest : public ::testing::Test {
  protected:
    ConfigFile config() const { return ConfigFile(m_temp.path("/peizhi.a")); }
    void setFile(const QByteArray& bytes) const { m_temp.writeFile("/peizhi.a", bytes); }
    QByteArray fileBytes() const { return m_temp.readFile("/peizhi.a"); }

    TempEventFolder m_temp;
};

} // namespace

// Each case writes a whole file image, then reads one key with "-" as the fallback. That way an
// empty value and a missing key give different results.
TEST_F(HandEditedConfigTest, ReadsAsTheProfileFunctionsDo) {
    struct Case {
        const char* what;
        QByteArray file;
        // Converted with cp() before the read. A UTF-8 file must therefore match names asked for
        // in the code page.
        const char* section; // UTF-8 literals, asked for in the code page
        const char* key;
        QByteArray expected; // code page; "-" is the fallback of a missing key
    };
    // The code-page prefix for the cut cases. A read keeps at most 10239 bytes and drops a
    // character that would be split. For example, 5120 two-byte characters make 10240 bytes, so
    // 5119 come back (10238). In the next case, 10237 'a' plus a four-byte character make 10241,
    // so that character and the 'b' after it are dropped. The 6000 UTF-8 characters are cut only
    // after they become 5119 code-page ones.
    const QByteArray gbkValue = cp("[zbt]\r\nzbt=");
    // Outer quotes go only when the first and last characters are the same mark; inner quotes and
    // blanks inside stay. A header missing its ] opens no section, so the keys after it stay in
    // the previous section.
    const Case cases[] = {
        {"double quotes", cp("[zbt]\r\nzbt=\"年会抽奖\"\r\n"), "zbt", "zbt", cp("年会抽奖")},
        {"single quotes", "[zbt]\r\nzbt='abc'\r\n", "zbt", "zbt", "abc"},
        {"blanks inside quotes stay", "[zbt]\r\nzbt = \" a b \" \r\n", "zbt", "zbt", " a b "},
        {"empty quotes", "[zbt]\r\nzbt=\"\"\r\n", "zbt", "zbt", ""},
        {"quotes that differ", "[zbt]\r\nzbt=\"abc'\r\n", "zbt", "zbt", "\"abc'"},
        {"a quote at the start only", "[zbt]\r\nzbt=\"abc\r\n", "zbt", "zbt", "\"abc"},
        {"a lone quote", "[zbt]\r\nzbt=\"\r\n", "zbt", "zbt", "\""},
        {"inner quotes stay", "[zbt]\r\nzbt=\"a\"b\"\r\n", "zbt", "zbt", "a\"b"},
        {"a header without ] leaves the keys in their section",
         "[zbt]\r\nfbt=1\r\n[yanse\r\nzbt=still zbt\r\n", "zbt", "zbt", "still zbt"},
        {"a header without ] names no section", "[zbt]\r\n[yanse\r\nzbt=x\r\n", "yanse", "zbt",
         "-"},
        {"UTF-8 keys and values", utf8("[zbt]\r\nzbt=年会抽奖\r\n特等奖人数=3\r\n"), "zbt",
         "特等奖人数", "3"},
        {"UTF-8 value in the code page", utf8("[zbt]\r\n特等奖=金奖\r\nzbt=年会抽奖\r\n"), "zbt",
         "zbt", cp("年会抽奖")},
        {"UTF-8 with a Latin letter", utf8("[zbt]\r\nzbt=Café 年会\r\n"), "zbt", "zbt",
         cp("Café 年会")},
        {"UTF-8 with byte-order mark", kBom + utf8("[yanse]\r\n主标题字体=宋体\r\n"), "yanse",
         "主标题字体", cp("宋体")},
        {"UTF-8 quoted value", utf8("[zbt]\r\nfbt=“第一届”\r\nzbt=\"年会\"\r\n"), "zbt", "zbt",
         cp("年会")},
        {"GBK names that are valid UTF-8 by chance", cp("[zbt]\r\nzbt=郑伟 谢平 叶强\r\n"), "zbt",
         "zbt", cp("郑伟 谢平 叶强")},
        {"GBK keys of the program", cp("[zbt]\r\n特等奖人数=3\r\n滚动速度=20\r\n"), "zbt",
         "滚动速度", "20"},
        {"GBK after a byte-order mark", kBom + cp("[zbt]\r\nzbt=年会\r\n"), "zbt", "zbt",
         cp("年会")},
        {"GBK value cut to whole characters", gbkValue + repeated(cp("奖"), 5120), "zbt", "zbt",
         repeated(cp("奖"), 5119)},
        {"GBK value cut before a four-byte character",
         gbkValue + repeated("a", 10237) + cp("𠀀") + "b", "zbt", "zbt", repeated("a", 10237)},
        {"UTF-8 value cut to whole characters", utf8("[zbt]\r\nzbt=") + repeated(utf8("奖"), 6000),
         "zbt", "zbt", repeated(cp("奖"), 5119)},
    };
    // Each case overwrites the same file, so no case depends on another. The description is
    // printed on a failure.
    for (const Case& c : cases) {
        setFile(c.file);
        EXPECT_EQ(config().read(cp(c.section), cp(c.key), "-"), c.expected) << c.what;
    }
}

// Runs once without and once with the byte-order mark. It replaces two values, adds a key and adds
// a section, then expects every byte still UTF-8 with the mark kept in front.
TEST_F(HandEditedConfigTest, AUtf8FileStaysUtf8WhenWritten) {
    for (const QByteArray& bom : {QByteArray(), kBom}) {
        setFile(bom + utf8("[zbt]\r\nzbt=年会抽奖\r\n特等奖人数=3\r\n"));
        ConfigFile file = config();
        ASSERT_TRUE(file.write(keys::kMainTitle, cp("新年晚会")));
        ASSERT_TRUE(file.writeInt(keys::kLevelQuota[0], 5));
        ASSERT_TRUE(file.writeInt(keys::kScrollSpeed, 20));
        ASSERT_TRUE(file.write(cp("yanse"), cp("主标题字体"), cp("宋体")));
        EXPECT_EQ(fileBytes(), bom + utf8("[zbt]\r\nzbt=新年晚会\r\n特等奖人数=5\r\n滚动速度=20\r\n"
                                          "[yanse]\r\n主标题字体=宋体\r\n"))
            << (bom.isEmpty() ? "without" : "with") << " byte-order mark";
        // Read back through a new object, the UTF-8 text comes out in the code page again.
        EXPECT_EQ(config().read(keys::kMainTitle), cp("新年晚会"));
    }
}

TEST_F(HandEditedConfigTest, AGbkFileStaysGbkWhenWritten) {
    // The names alone are valid UTF-8; the file must not turn into UTF-8 around them.
    setFile(cp("[zbt]\r\nzbt=郑伟 谢平 叶强\r\n"));
    ConfigFile file = config();
    ASSERT_TRUE(file.write(keys::kSubtitle, cp("魏肖")));
    ASSERT_TRUE(file.writeInt(keys::kLevelQuota[0], 2));
    // The new keys are written in the code page after the existing line, which is left byte for
    // byte.
    EXPECT_EQ(fileBytes(), cp("[zbt]\r\nzbt=郑伟 谢平 叶强\r\nfbt=魏肖\r\n特等奖人数=2\r\n"));
}

// The rewritten value is written bare, without quotes. The other line keeps its quotes in the file
// and still reads without them.
TEST_F(HandEditedConfigTest, AQuotedValueIsRewrittenWithoutTouchingOthers) {
    setFile("[zbt]\r\nzbt=\"old\"\r\nfbt='sub'\r\n");
    ConfigFile file = config();
    ASSERT_TRUE(file.write(keys::kMainTitle, "new"));
    EXPECT_EQ(fileBytes(), "[zbt]\r\nzbt=new\r\nfbt='sub'\r\n");
    EXPECT_EQ(config().read(keys::kSubtitle), "sub");
}
