#include "config/config_file.h"
#include "platform/text_codec.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>

using codec::cp;

namespace {

class ConfigFileTest : public ::testing::Test {
  protected:
    ConfigFile config() const { return ConfigFile(m_temp.path("/peizhi.a")); }
    void setFile(const char* utf8) const { m_temp.writeFile("/peizhi.a", cp(utf8)); }
    QByteArray fileBytes() const { return m_temp.readFile("/peizhi.a"); }

    TempEventFolder m_temp;
};

} // namespace

TEST_F(ConfigFileTest, MissingFileReadsAsEveryKeyMissing) {
    const ConfigFile file = config();
    EXPECT_EQ(file.read(keys::kMainTitle), "");
    EXPECT_EQ(file.read(keys::kMainTitle, cp("某某公司现场抽奖仪式")), cp("某某公司现场抽奖仪式"));
    EXPECT_EQ(file.readInt(keys::kScrollSpeed), 0);
    EXPECT_FALSE(file.readBool(keys::kAllowRepeats));
    EXPECT_EQ(file.read(QByteArray(), "zbt"), "");
    EXPECT_FALSE(m_temp.exists("/peizhi.a"));
}

TEST_F(ConfigFileTest, WritesAreSeenByTheNextReadAndCreateFileAndSection) {
    ConfigFile file = config();
    ASSERT_TRUE(file.write(keys::kMainTitle, cp("年会抽奖")));
    ASSERT_TRUE(file.writeInt(keys::kScrollSpeed, 45));
    ASSERT_TRUE(file.writeBool(keys::kAllowRepeats, true));
    ASSERT_TRUE(file.writeInt(keys::kScreenWidth, 1920));
    EXPECT_EQ(config().read(keys::kMainTitle), cp("年会抽奖"));
    EXPECT_EQ(config().readInt(keys::kScrollSpeed), 45);
    EXPECT_TRUE(config().readBool(keys::kAllowRepeats));
    EXPECT_EQ(fileBytes(), cp("[zbt]\r\nzbt=年会抽奖\r\n滚动速度=45\r\n是否允许重复=真\r\n"
                              "[weizhi]\r\n屏幕宽度=1920\r\n"));
}

TEST_F(ConfigFileTest, ReadsWithProfileRules) {
    setFile("; comment\r\n"
            "[ZBT]\r\n"
            "  Password =  secret value  \r\n"
            "empty=\r\n"
            "junk line without equals\r\n"
            "a=b=c\r\n"
            "zbt=first\r\n"
            "zbt=second\r\n"
            "[zbt]\r\n"
            "fbt=in duplicate section\r\n"
            "[yanse]\n"
            "界面背景颜色=255");
    const ConfigFile file = config();
    EXPECT_EQ(file.read(keys::kPassword), "secret value"); // names case-insensitive, trimmed
    EXPECT_EQ(file.read("zbt", "empty", "default"), "");   // key= is the empty text
    EXPECT_EQ(file.read("zbt", "a"), "b=c");
    EXPECT_EQ(file.read(keys::kMainTitle), "first");       // first of duplicates counts
    EXPECT_EQ(file.read(keys::kSubtitle), "");             // the duplicate section is not read
    EXPECT_EQ(file.readInt(keys::kWindowBackground), 255); // LF line ends, no final break
}

TEST_F(ConfigFileTest, WriteChangesOnlyItsLineAndKeepsEveryOtherByte) {
    const char* original = "\xEF\xBB\xBF[zbt]\r\n"
                           "zbt=old\r\n"
                           "junk\n"
                           "\r\n"
                           "[yanse]\r\n"
                           "x=1";
    m_temp.writeFile("/peizhi.a", QByteArray(original));
    ConfigFile file = config();
    EXPECT_EQ(file.read("zbt", "zbt"), "old"); // a byte-order mark does not hide the section
    ASSERT_TRUE(file.write("ZBT", "ZBT", "new"));
    EXPECT_EQ(fileBytes(), QByteArray("\xEF\xBB\xBF[zbt]\r\nzbt=new\r\njunk\n\r\n[yanse]\r\nx=1"));

    // A new key goes after the last line of its section, before the blank line.
    ASSERT_TRUE(file.write("zbt", "fbt", "sub"));
    EXPECT_EQ(fileBytes(),
              QByteArray("\xEF\xBB\xBF[zbt]\r\nzbt=new\r\njunk\nfbt=sub\r\n\r\n[yanse]\r\nx=1"));

    // A last line without a break gets one before a key or section is added after it.
    ASSERT_TRUE(file.write("yanse", "y", "2"));
    ASSERT_TRUE(file.write("jindu", "n", "3"));
    EXPECT_TRUE(fileBytes().endsWith("[yanse]\r\nx=1\r\ny=2\r\n[jindu]\r\nn=3\r\n"));
}

TEST_F(ConfigFileTest, DuplicateKeysAreWrittenToTheFirst) {
    setFile("[zbt]\r\nzbt=1\r\nzbt=2\r\n");
    ConfigFile file = config();
    ASSERT_TRUE(file.write(keys::kMainTitle, "3"));
    EXPECT_EQ(fileBytes(), "[zbt]\r\nzbt=3\r\nzbt=2\r\n");
}

TEST_F(ConfigFileTest, ChineseNamesCompareExactlyByte) {
    // "拱" is B9 B0 and "功" is B9 A6: only ASCII letters fold, never a character's second byte.
    ConfigFile file = config();
    ASSERT_TRUE(file.write(cp("zbt"), cp("特等奖"), cp("金奖")));
    ASSERT_TRUE(file.write(cp("zbt"), QByteArray("\xB9\x41"), "upper"));
    EXPECT_EQ(file.read(cp("zbt"), QByteArray("\xB9\x61")), "");
    EXPECT_EQ(file.read(cp("zbt"), QByteArray("\xB9\x41")), "upper");
    EXPECT_EQ(file.read(keys::kLevelName[0]), cp("金奖"));
}

TEST_F(ConfigFileTest, LongValuesAreCutWhenRead) {
    ConfigFile file = config();
    const QByteArray longValue(20000, 'v');
    ASSERT_TRUE(file.write(keys::kResultsTitle, longValue));
    EXPECT_EQ(file.read(keys::kResultsTitle).size(), ConfigFile::kReadCap);
    EXPECT_EQ(file.read(keys::kResultsTitle), longValue.left(10239));
    // The full value stays in the file, so rewriting another key keeps it.
    ASSERT_TRUE(file.write(keys::kMainTitle, "t"));
    EXPECT_TRUE(fileBytes().contains(longValue));
}

TEST_F(ConfigFileTest, ValueFormsReadNumbersAndBooleansLoosely) {
    setFile("[zbt]\r\n滚动速度=12.9ms\r\n是否允许重复=true\r\n奖品图片宽=abc\r\n");
    const ConfigFile file = config();
    EXPECT_EQ(file.readInt(keys::kScrollSpeed), 12);
    EXPECT_FALSE(file.readBool(keys::kAllowRepeats)); // only "真" is true
    EXPECT_EQ(file.readInt(keys::kPictureWidth), 0);
}
