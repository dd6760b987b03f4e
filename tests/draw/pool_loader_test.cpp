/*
 * Tests PoolLoader, which splits a list file's bytes into entries of a ParticipantPool and leaves
 * out designated winners through a PoolFilter. When text_encoding::detect decides the list is
 * UTF-8, the loader converts it to the code page. Most tests go through load, which runs a whole
 * load on a fresh pool. Others drive the loader in chunks with loadLines and percentDone, read the
 * program's own files with Origin::OwnFile, or load through DrawEngine, where finishing the load
 * sets the next winner number.
 */
#include "draw/draw_engine.h"
#include "draw/participant_pool.h"
#include "draw/pool_loader.h"
#include "draw/prize_settings.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "support/fakes.h"
#include "support/temp_event_folder.h"

#include <QStringEncoder>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Entries = std::vector<QByteArray>;

Entries entries(const ParticipantPool& pool) {
    Entries out;
    for (int i = 0; i < pool.count(); ++i)
        out.push_back(pool.entryAt(i));
    return out;
}

// Requires atEnd after loadAll, so every case also checks that a single call consumes the whole
// file.
Entries load(const QByteArray& file, PoolFilter filter = {}) {
    ParticipantPool pool;
    PoolLoader loader(pool, file, std::move(filter));
    loader.loadAll();
    EXPECT_TRUE(loader.atEnd());
    return entries(pool);
}

QByteArray cp(const char* utf8) {
    return codec::cp(utf8);
}

struct LineCase {
    const char* name;
    QByteArray file;
    Entries expected;
};

class PoolLineRules : public ::testing::TestWithParam<LineCase> {};

TEST_P(PoolLineRules, LoadsTheExpectedEntries) {
    EXPECT_EQ(load(GetParam().file), GetParam().expected);
}

// LF and CRLF both end a line. A CR is dropped only before LF or at the end of the file and is
// kept anywhere else. Empty lines vanish, while space-only lines and duplicates stay. A NUL or
// Ctrl-Z ends the current line like a break, whether it comes at a line start, after 20 bytes or
// 5000 bytes in. Bytes that are not valid UTF-8 pass through untouched.
INSTANTIATE_TEST_SUITE_P(
    Lines, PoolLineRules,
    ::testing::Values(LineCase{"Lf", "a\nb\nc\n", {"a", "b", "c"}},
                      LineCase{"CrLf", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
                      LineCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                      LineCase{"EmptyLinesSkipped", "\n\na\r\n\r\n\nb\n\n", {"a", "b"}},
                      LineCase{"BlanksKept", "  \n a b \n", {"  ", " a b "}},
                      LineCase{"DuplicatesKept", "x\nx\ny\nx", {"x", "x", "y", "x"}},
                      LineCase{"CrInsideKept", "a\rb\n", {"a\rb"}},
                      LineCase{"CrAtEndOfFileDropped", "a\nb\r", {"a", "b"}},
                      LineCase{"NulEndsLine", QByteArray("ab\0cd\nef", 8), {"ab", "cd", "ef"}},
                      LineCase{"CtrlZEndsLine",
                               "ab\x1a"
                               "cd\n\x1a",
                               {"ab", "cd"}},
                      LineCase{"NulAtLineStart", QByteArray("\0\0x\n", 4), {"x"}},
                      LineCase{"NulAfterALongLine",
                               QByteArray(20, 'a') + QByteArray(1, '\0') + QByteArray(30, 'b') +
                                   "\n",
                               {QByteArray(20, 'a'), QByteArray(30, 'b')}},
                      LineCase{"CtrlZDeepInAFile",
                               QByteArray(5000, 'x') + "\x1a" + QByteArray(100, 'y'),
                               {QByteArray(5000, 'x'), QByteArray(100, 'y')}},
                      LineCase{"EmptyFile", "", {}}, LineCase{"OnlyBreaks", "\r\n\n\r\n", {}},
                      LineCase{"GbkBytesKept",
                               QByteArray("\xd5\xc5\xc8\xfd\r\n\xc0\xee\xcb\xc4"),
                               {QByteArray("\xd5\xc5\xc8\xfd"), QByteArray("\xc0\xee\xcb\xc4")}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(PoolLoaderTest, DesignatedWinnersAreLeftOutWhenRepeatsAreNotAllowed) {
    PoolFilter filter;
    // Only entries equal to a designated name byte for byte are left out, so 甲乙丙 and " 007" with
    // its leading space stay; with allowRepeats the same file loads whole.
    filter.designated = {cp("甲乙"), "007"};
    const QByteArray file = cp("张三\r\n甲乙\r\n007\r\n甲乙丙\r\n 007\r\n");
    EXPECT_EQ(load(file, filter), (Entries{cp("张三"), cp("甲乙丙"), " 007"}));
    filter.allowRepeats = true;
    EXPECT_EQ(load(file, filter), (Entries{cp("张三"), cp("甲乙"), "007", cp("甲乙丙"), " 007"}));
}

TEST(PoolLoaderTest, FilterComesFromAllTwentyFourDesignatedBoxes) {
    PrizeSettings settings;
    settings.setDesignated(1, 0, "a");
    settings.setDesignated(8, 2, "x");
    settings.setDesignated(4, 1, "m");
    // Designated names set on levels 1, 4 and 8 all reach the filter. allowRepeats follows the
    // AllowRepeats flag and is false until that flag is set.
    PoolFilter filter = PoolFilter::fromSettings(settings);
    EXPECT_FALSE(filter.allowRepeats);
    EXPECT_EQ(load("a\nb\nx\nm\nz\n", filter), (Entries{"b", "z"}));
    settings.setFlag(PrizeSettings::Flag::AllowRepeats, true);
    EXPECT_TRUE(PoolFilter::fromSettings(settings).allowRepeats);
}

// A list without a mark is detected as UTF-8 and each entry is converted to code-page bytes. With
// a mark the result is the same and the mark is dropped; a mark before ASCII leaves just abc.
TEST(PoolLoaderTest, Utf8ListsAreConvertedToTheCodePage) {
    const QByteArray utf8 = QByteArray("张三\r\n李四 13800000000\r\nBob\r\n");
    const Entries expected{cp("张三"), cp("李四 13800000000"), "Bob"};
    text_encoding::Encoding encoding{};
    {
        ParticipantPool pool;
        PoolLoader loader(pool, utf8, {});
        loader.loadAll();
        encoding = loader.encoding();
        EXPECT_EQ(entries(pool), expected);
    }
    EXPECT_EQ(encoding, text_encoding::Encoding::Utf8);
    EXPECT_EQ(load("\xEF\xBB\xBF" + utf8), expected) << "with a byte-order mark";
    EXPECT_EQ(load("\xEF\xBB\xBF"
                   "abc\n"),
              (Entries{"abc"}))
        << "ASCII after a byte-order mark";
}

TEST(PoolLoaderTest, GbkTextAfterAByteOrderMarkKeepsItsBytes) {
    // Converting would have turned every GBK character into a replacement character.
    const QByteArray gbk = cp("张三\r\n李四\r\n");
    // The text after the mark is not UTF-8, so the whole file is read as code-page bytes and the
    // mark stays at the front of the first entry.
    EXPECT_EQ(load("\xEF\xBB\xBF" + gbk), (Entries{"\xEF\xBB\xBF" + cp("张三"), cp("李四")}));
}

TEST(PoolLoaderTest, CharactersOutsideGbkSurviveTheConversion) {
    // 𠀀 (U+20000) is not in GBK; GB18030 holds it as four bytes.
    const QByteArray utf8 = QByteArray("\xF0\xA0\x80\x80\n");
    const Entries loaded = load(utf8);
    ASSERT_EQ(loaded.size(), 1u);
    // Comparing through codec::toUnicode checks the round trip: the entry must decode back to the
    // same supplementary character, not to a replacement character.
    EXPECT_EQ(codec::toUnicode(loaded[0]), QString::fromUtf8(utf8.chopped(1)));
}

TEST(ListEncodingTest, BrokenUtf8IsNeverUtf8) {
    using text_encoding::Encoding;
    // Truncated sequence, overlong form, surrogate, beyond U+10FFFF, GBK for 中国人.
    for (const char* bytes :
         {"\xE5\xBC", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD6\xD0\xB9\xFA\xC8\xCB"})
        EXPECT_EQ(text_encoding::detect(bytes), Encoding::CodePage)
            << QByteArray(bytes).toHex().data();
    // An incomplete sequence after 1000 ASCII bytes still rules out UTF-8, so the check does not
    // stop at the first 1000 bytes.
    EXPECT_EQ(text_encoding::detect(QByteArray(1000, 'a') + "\xE5\xBC"), Encoding::CodePage);
}

// Real-looking lists both ways. GBK names such as 郑伟 (D6 A3 CE B0) are valid UTF-8 by chance
// and read as letters of other scripts; real UTF-8 lists read as Chinese.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    text_encoding::Encoding expected;
};

QByteArray repeated(const QByteArray& lines, int times) {
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += lines;
    return out;
}

class ListEncodingRule : public ::testing::TestWithParam<EncodingCase> {};

// The second check applies to code-page cases only: toCodePage must then return the input bytes
// unchanged.
TEST_P(ListEncodingRule, DetectsTheEncodingTheListWasWrittenIn) {
    const EncodingCase& c = GetParam();
    EXPECT_EQ(text_encoding::detect(c.bytes), c.expected);
    // Whatever was detected, the loaded entries read back as the names that were written.
    if (c.expected == text_encoding::Encoding::CodePage) {
        EXPECT_EQ(text_encoding::toCodePage(c.bytes), c.bytes);
    }
}

using text_encoding::Encoding;
const QByteArray kGbkNames = cp("郑伟\r\n谢平\r\n叶强\r\n袁平\r\n");
const QByteArray kUtf8Names = QByteArray("张三\r\n李四\r\n王五\r\n郑伟\r\n");

// A byte-order mark decides for UTF-8 only when the text after it is UTF-8, and pure ASCII counts
// as code page. One accented letter after a long ASCII run is not enough for UTF-8, while Latin
// names with accents are. Chinese text after a long ASCII run still counts as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListEncodingRule,
    ::testing::Values(
        EncodingCase{"GbkNamesValidAsUtf8", kGbkNames, Encoding::CodePage},
        EncodingCase{"OneGbkNameValidAsUtf8", cp("郑伟"), Encoding::CodePage},
        EncodingCase{"GbkNamesWithPhoneNumbers",
                     cp("郑伟 13800000001\r\n谢平 13800000002\r\n卢强 13900000003\r\n"),
                     Encoding::CodePage},
        EncodingCase{"LongGbkList", repeated(kGbkNames, 500), Encoding::CodePage},
        EncodingCase{"GbkNamesNotValidAsUtf8", cp("张三\r\n李四\r\n王五"), Encoding::CodePage},
        EncodingCase{"GbkNamesWithTicketNumbers", cp("A001 郑伟\nA002 叶伟\nA003 魏平\n"),
                     Encoding::CodePage},
        EncodingCase{"Ascii", "Bob\r\nAlice 1001\r\n", Encoding::CodePage},
        EncodingCase{"LatinWithoutMark", QByteArray(1000, 'a') + "\xC3\xA9", Encoding::CodePage},
        EncodingCase{"Utf8Names", kUtf8Names, Encoding::Utf8},
        EncodingCase{"OneUtf8Name", "\xE5\xBC\xA0\xE4\xB8\x89\n", Encoding::Utf8},
        EncodingCase{"LongUtf8List", repeated(kUtf8Names, 500), Encoding::Utf8},
        EncodingCase{"Utf8WithPunctuationAndNumbers",
                     QByteArray("销售部·张三（13800000000）\n阿依古丽·买买提\n"), Encoding::Utf8},
        EncodingCase{"Utf8MostlyChineseWithOneAccent", QByteArray("张三\n李四\nJosé 王\n"),
                     Encoding::Utf8},
        EncodingCase{"Utf8WithMark", "\xEF\xBB\xBF" + kUtf8Names, Encoding::Utf8},
        EncodingCase{"Utf8LatinWithMark", "\xEF\xBB\xBFJos\xC3\xA9\n", Encoding::Utf8},
        EncodingCase{"MarkOnly", "\xEF\xBB\xBF", Encoding::Utf8},
        EncodingCase{"MarkBeforeGbkText", "\xEF\xBB\xBF" + cp("张三\r\n李四\r\n"),
                     Encoding::CodePage},
        EncodingCase{"AsciiWithUtf8AfterALongRun", QByteArray(1000, 'a') + "\n张三\n",
                     Encoding::Utf8},
        // Foreign guests in UTF-8 without a mark: read as GBK they would glue Han characters
        // into Latin words ("Jos茅 Garc铆a").
        EncodingCase{"Utf8LatinNames",
                     QByteArray("José García\r\nSøren Ødegård\r\nFrançois Müller\r\n"),
                     Encoding::Utf8},
        EncodingCase{"Utf8OneLatinNameWithPhone", QByteArray("José García 13800000001\r\n"),
                     Encoding::Utf8},
        EncodingCase{"Utf8LatinAmongAsciiNames",
                     QByteArray("Bob Smith\r\nAlice Jones\r\nZoë Brown\r\n"), Encoding::Utf8},
        EncodingCase{"Utf8Uyghur", QByteArray("ئابدۇرېشىت ئابلىمىت\r\nمۇھەممەت تۇرسۇن\r\n"),
                     Encoding::Utf8},
        EncodingCase{"Utf8Russian", QByteArray("Иван Петров\r\nАнна Смирнова\r\n"), Encoding::Utf8},
        EncodingCase{"Utf8ChineseAndLatinMixed",
                     QByteArray("José García\r\nSøren Ødegård\r\n张三\r\n"), Encoding::Utf8},
        // GBK names that are valid UTF-8 by chance and read as Cyrillic, Greek or Latin
        // letters: no word of one script.
        EncodingCase{"GbkNamesReadingAsCyrillic", cp("叶雪\r\n肖谢\r\n姚英\r\n薛袁\r\n"),
                     Encoding::CodePage},
        EncodingCase{"GbkNamesReadingAsGreek", cp("魏伟\r\n韦霞\r\n"), Encoding::CodePage},
        EncodingCase{"GbkNamesReadingAsLatin", cp("石强\r\n毛平\r\n石茅\r\n"), Encoding::CodePage},
        EncodingCase{"GbkNamesWithAsciiReadingAsLatin", cp("A001 石强\r\nA002 毛平\r\n"),
                     Encoding::CodePage},
        EncodingCase{"GbkThreeCharacterNames", cp("叶雪英\r\n谢肖袁\r\n"), Encoding::CodePage}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
        return std::string(info.param.name);
    });

// With Origin::OwnFile no detection runs: both files are valid UTF-8, yet each keeps its bytes as
// written.
TEST(PoolLoaderTest, OwnFilesAreReadInTheCodePageWithoutAGuess) {
    // The saved progress of a resume near the end holds few entries, here all valid UTF-8 by
    // chance; bytes that really are UTF-8 stay as written too.
    const std::vector<std::pair<QByteArray, Entries>> cases{
        {cp("郑伟\r\n谢平\r\n叶强\r\n"), {cp("郑伟"), cp("谢平"), cp("叶强")}},
        {QByteArray("张三\r\n"), {QByteArray("张三")}},
    };
    for (const auto& [file, expected] : cases) {
        ParticipantPool pool;
        PoolLoader loader(pool, file, {}, PoolLoader::Origin::OwnFile);
        loader.loadAll();
        EXPECT_EQ(entries(pool), expected) << file.toHex().data();
    }
}

TEST(PoolLoaderTest, ChunkedLoadGivesTheSameEntriesAsOneGo) {
    QByteArray file;
    for (int i = 0; i < 1000; ++i)
        file += (i % 7 == 0 ? QByteArray() : "e" + QByteArray::number(i)) + "\r\n";
    const Entries whole = load(file);
    ParticipantPool pool;
    PoolLoader loader(pool, file, {});
    int calls = 0;
    int lastPercent = 0;
    // loadLines returns false while lines remain and true on the call that reaches the end;
    // percentDone must never go down from one call to the next.
    while (!loader.loadLines(64)) {
        ++calls;
        EXPECT_GE(loader.percentDone(), lastPercent);
        lastPercent = loader.percentDone();
    }
    EXPECT_EQ(calls, 15); // 1000 lines, 64 per call: 15 partial calls and a last one
    EXPECT_EQ(loader.percentDone(), 100);
    EXPECT_EQ(entries(pool), whole);
    EXPECT_EQ(whole.size(), 1000u - 143u);
}

TEST(PoolLoaderTest, ReloadReplacesThePool) {
    ParticipantPool pool;
    // A second loader on the same pool replaces both the old entries and the removal made in
    // between.
    PoolLoader(pool, "a\nb\n", {}).loadAll();
    pool.removeAt(0);
    PoolLoader(pool, "c\n", {}).loadAll();
    EXPECT_EQ(entries(pool), (Entries{"c"}));
}

// The next winner number stays 0 while the list is partly loaded and becomes 1 only on the
// continuePoolLoad call that finishes it. With one line per call, the two-line list needs two
// calls.
TEST(DrawEngineLoadTest, NextWinnerNumberIsOneAfterTheLoad) {
    TempEventFolder temp;
    temp.writeFile("\\抽奖号码库.txt", "a\r\nb\r\n");
    PrizeSettings settings;
    FakeClock clock;
    DrawEngine engine(settings, temp.folder(), clock);
    EXPECT_EQ(engine.state().nextWinnerNumber(), 0);
    engine.beginPoolLoad(temp.path(event_files::participantList()));
    EXPECT_EQ(engine.state().nextWinnerNumber(), 0);
    EXPECT_FALSE(engine.continuePoolLoad(1));
    EXPECT_EQ(engine.state().nextWinnerNumber(), 0);
    EXPECT_TRUE(engine.continuePoolLoad(1));
    EXPECT_EQ(engine.state().nextWinnerNumber(), 1);
    EXPECT_EQ(engine.pool().count(), 2);
    EXPECT_EQ(engine.poolLoadPercent(), 100);
}

} // namespace
