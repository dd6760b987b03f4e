/*
 * Tests new_event::create and list_text::forEvent. A participant list in any of several encodings
 * and line-ending styles must come out as the same bytes. Creating an event writes exactly two
 * files into the folder: the list, and peizhi.a with default level names, per-draw counts, titles
 * and scroll speed. A folder that already holds either file is left untouched with
 * Outcome::AlreadyAnEvent. Each failure returns Outcome::Failed with an error text giving the
 * reason, and the folder stays empty. ReadOnlyFolder keeps a folder unwritable while the guard
 * lives, or reports that it cannot.
 */
#include "config/config_file.h"
#include "config/config_keys.h"
#include "event/new_event.h"
#include "participants/list_text.h"
#include "platform/text_codec.h"
#include "settings/titles.h"
#include "support/line_breaks.h"
#include "support/read_only_folder.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {} // namespace

// Every variant must give the same bytes as the first case. So an already converted CR LF list
// passes through unchanged, while a byte-order mark, bare LF, a missing final line end and empty
// lines are all normalised to that one form.
TEST(NewEvent, TheListIsKeptInTheCodePageWithCrLf) {
    const QByteArray gbk = codec::cp("张三 13800000001\r\n李四 13800000002\r\n");
    struct Case {
        const char* what;
        QByteArray input;
    };
    const Case cases[] = {
        {"GBK with CR LF stays", gbk},
        {"UTF-8 with LF", "张三 13800000001\n李四 13800000002\n"},
        {"UTF-8 with a byte-order mark, no end of line",
         "\xEF\xBB\xBF张三 13800000001\r\n李四 13800000002"},
        {"empty lines", "\n张三 13800000001\r\n\r\n\n李四 13800000002\n\n"},
    };
    for (const Case& c : cases) {
        // All cases share one assertion, so the trace names the failing case.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list_text::forEvent(c.input), gbk);
    }
}

TEST(NewEvent, WritesTheListAndTheSettingsOfAFreshEvent) {
    TempEventFolder source;
    // The source list uses bare LF, so the copy checked below proves the line ends are converted.
    source.writeFile("/名单.txt", "张三 13800000001\n李四 13800000002\n");
    TempEventFolder event;
    QString error;
    ASSERT_EQ(new_event::create(event.dir(), source.path("/名单.txt"), &error),
              new_event::Outcome::Created)
        << error.toStdString();

    // The event's copy has CR LF where the source had LF, and matches the codec::cp form of the
    // same text.
    EXPECT_EQ(event.readFile("/抽奖号码库.txt"),
              codec::cp("张三 13800000001\r\n李四 13800000002\r\n"));

    const QByteArray settings = event.readFile("/peizhi.a");
    // The file must start with the [zbt] section and its first key, so nothing, not even a
    // byte-order mark, may precede them.
    EXPECT_TRUE(settings.startsWith(codec::cp("[zbt]\r\n特等奖人数=")));
    // These two checks cover the whole file, not only the keys read below.
    EXPECT_TRUE(onlyCrLf(settings));
    EXPECT_TRUE(codec::isValidCodePage(settings));
    const ConfigFile config(event.path("/peizhi.a"));
    const char* const names[] = {"特等奖", "一等奖", "二等奖", "三等奖",
                                 "四等奖", "五等奖", "六等奖", "七等奖"};
    // Levels are indexed 0 to 7 in the key tables; each gets its name in this order and a per-draw
    // count of "1".
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(config.read(keys::kLevelName[i]), codec::cp(names[i]));
        EXPECT_EQ(config.read(keys::kLevelPerDraw[i]), "1");
    }
    EXPECT_EQ(config.read(keys::kMainTitle), titles::defaultText());
    EXPECT_EQ(config.read(keys::kSubtitle), titles::defaultText());
    EXPECT_EQ(config.read(keys::kScrollSpeed), "30");
    // Nothing else: no progress, no results.
    EXPECT_EQ(QDir(event.dir()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

// Either file alone is enough to refuse. With only peizhi.a or only the list present, create
// returns AlreadyAnEvent, the file keeps "old" and no second file appears.
TEST(NewEvent, AFolderWithAnEventIsLeftAsItIs) {
    TempEventFolder source;
    source.writeFile("/名单.txt", "张三\n");
    for (const char* existing : {"/peizhi.a", "/抽奖号码库.txt"}) {
        SCOPED_TRACE(existing);
        TempEventFolder event;
        event.writeFile(QString::fromUtf8(existing), "old");
        QString error;
        EXPECT_EQ(new_event::create(event.dir(), source.path("/名单.txt"), &error),
                  new_event::Outcome::AlreadyAnEvent);
        EXPECT_EQ(event.readFile(QString::fromUtf8(existing)), "old");
        EXPECT_EQ(QDir(event.dir()).entryList(QDir::Files).size(), 1);
    }
}

TEST(NewEvent, FailuresSayWhyAndLeaveNothingBehind) {
    TempEventFolder source;
    // This list holds only line ends and blanks, so it has no entries although the file is not
    // empty.
    source.writeFile("/空名单.txt", "\r\n\n  \r\n");
    source.writeFile("/名单.txt", "张三\n");
    struct Case {
        const char* what;
        QString listName;
        bool folderMissing;
        const char* reason;
    };
    const Case cases[] = {
        {"no list file", "/没有.txt", false, "无法读取"},
        {"a list without entries", "/空名单.txt", false, "没有任何号码"},
        {"no folder", "/名单.txt", true, "文件夹不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempEventFolder event;
        // The missing folder is a never-created child of a fresh temp folder. The emptiness check
        // below looks at the parent, so nothing may be created there either.
        const QString dir = c.folderMissing ? event.dir() + "/gone" : event.dir();
        QString error;
        EXPECT_EQ(new_event::create(dir, source.path(c.listName), &error),
                  new_event::Outcome::Failed);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        EXPECT_TRUE(QDir(event.dir()).isEmpty());
    }
}

TEST(NewEvent, AFolderThatRefusesFilesGetsNoHalfEvent) {
    TempEventFolder source;
    source.writeFile("/名单.txt", "张三\n");
    TempEventFolder event;
    ReadOnlyFolder guard(event.dir());
    // Skipping avoids a false pass where the folder would stay writable.
    if (!guard.active())
        GTEST_SKIP() << "the file system cannot make the folder read-only";
    QString error;
    EXPECT_EQ(new_event::create(event.dir(), source.path("/名单.txt"), &error),
              new_event::Outcome::Failed);
    // The error must name the list file, and the empty-folder check shows that peizhi.a was not
    // left behind on its own.
    EXPECT_TRUE(error.contains(QStringLiteral("抽奖号码库.txt"))) << error.toStdString();
    EXPECT_TRUE(QDir(event.dir()).isEmpty());
}
