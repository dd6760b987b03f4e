/*
 * Tests progress_file::save and progress_file::restore. save writes the remaining pool to 进度.txt
 * and the per-level drawn counts into peizhi.a. restore reads those counts and the results file
 * back into the engine. EngineFixture supplies the temp folder, the engine and pool-loading
 * helpers. The failure tests block one file, either with a read-only folder or with a directory in
 * its place, and check that the earlier content of the other file survives.
 */
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/engine_fixture.h"
#include "event/progress_file.h"
#include "support/read_only_folder.h"
#include "support/temp_event_folder.h"

#include <QDir>

class ProgressFileTest : public ::testing::Test, public EngineFixture {
  protected:
    // Members are built after both bases, so temp already exists when its path is taken.
    ConfigFile config{temp.path("/peizhi.a")};
};

TEST_F(ProgressFileTest, SavesEveryRemainingEntryWithCrLfAndTheCounts) {
    // The empty line is dropped at load, leaving 甲, 乙, a line of blanks and 丙. Removing index 1
    // takes out 乙, so the saved file is 甲, blanks, 丙, each ended by CR LF.
    loadPool(cp("甲\r\n乙\n  \r\n\r\n丙"));
    engine.pool().removeAt(1);
    // Level numbers are 1-based and the key table is 0-based, so 5 lands at index 1 and the 1 of
    // level 8 at index 7.
    engine.state().setDrawnCount(2, 5);
    engine.state().setDrawnCount(8, 1);
    // The older content must be replaced, not appended to.
    temp.writeFile("\\进度.txt", "an older save");
    QString error;
    ASSERT_TRUE(progress_file::save(temp.folder(), config, engine.state(), engine.pool(), &error))
        << error.toStdString();
    EXPECT_EQ(temp.readFile("\\进度.txt"), cp("甲\r\n  \r\n丙\r\n"));
    const QByteArray expected[8] = {"0", "5", "0", "0", "0", "0", "0", "1"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(config.read(keys::kDrawnCount[i]), expected[i]) << i;
}

TEST_F(ProgressFileTest, AnEmptyPoolGivesAnEmptyFile) {
    loadPool({});
    // The error pointer may be null here.
    ASSERT_TRUE(progress_file::save(temp.folder(), config, engine.state(), engine.pool(), nullptr));
    EXPECT_TRUE(temp.exists("\\进度.txt"));
    EXPECT_EQ(temp.readFile("\\进度.txt").size(), 0);
}

TEST_F(ProgressFileTest, AFailedSaveNamesTheFileAndKeepsTheEarlierProgress) {
    loadPool("a\r\nb\r\n");
    temp.writeFile("\\进度.txt", "earlier\r\n");
    ReadOnlyFolder guard(temp.dir());
    if (!guard.active())
        GTEST_SKIP() << "the file system cannot make the folder read-only";
    QString error;
    EXPECT_FALSE(progress_file::save(temp.folder(), config, engine.state(), engine.pool(), &error));
    // Either name is accepted, since the test does not fix which of the two writes fails.
    EXPECT_TRUE(error.contains("peizhi.a") || error.contains("进度.txt")) << error.toStdString();
    EXPECT_EQ(temp.readFile("\\进度.txt"), "earlier\r\n");
}

TEST_F(ProgressFileTest, AFailureOfEitherFileKeepsTheEarlierPoolAndCountsTogether) {
    // Each case makes one of the two files impossible to replace (a folder in its place).
    for (const char* blocked : {"\\进度.txt", "/peizhi.a"}) {
        SCOPED_TRACE(blocked);
        TempEventFolder event;
        ConfigFile eventConfig(event.path("/peizhi.a"));
        // The case is told apart by the name's extension.
        const bool poolBlocked = QByteArray(blocked).contains("txt");
        if (poolBlocked) {
            // The earlier count sits under [jindu] as 计数1=1, the key that kDrawnCount[0] reads
            // back.
            event.writeConfig({"[jindu]", "计数1=1"});
            ASSERT_TRUE(QDir().mkpath(event.path("\\进度.txt") + "/inside"));
        } else {
            event.writeFile("\\进度.txt", "earlier\r\n");
            ASSERT_TRUE(QDir().mkpath(event.path("/peizhi.a") + "/inside"));
        }
        loadPool("a\r\nb\r\n");
        // This differs from the stored 1, so reading back 1 shows the counts were not written when
        // the pool file failed.
        engine.state().setDrawnCount(1, 2);
        QString error;
        EXPECT_FALSE(progress_file::save(event.folder(), eventConfig, engine.state(), engine.pool(),
                                         &error));
        EXPECT_FALSE(error.isEmpty());
        if (poolBlocked)
            EXPECT_EQ(eventConfig.read(keys::kDrawnCount[0]), "1");
        else
            EXPECT_EQ(event.readFile("\\进度.txt"), "earlier\r\n");
    }
}

TEST_F(ProgressFileTest, ResumeReadsTruncatedCountsAndTheResults) {
    // Expected results: 2.9 truncates to 2 and -1.5 to -1. The unparseable "abc" and the absent
    // 计数2 both read as 0.
    temp.writeConfig({"[jindu]", "计数1=2.9", "计数3=abc", "计数8=-1.5"});
    temp.writeFile("\\抽奖结果.txt", cp("甲  ------  特等奖\r\n"));
    progress_file::restore(config, engine.state(), engine.results());
    EXPECT_EQ(engine.state().drawnCount(1), 2);
    EXPECT_EQ(engine.state().drawnCount(2), 0);
    EXPECT_EQ(engine.state().drawnCount(3), 0);
    EXPECT_EQ(engine.state().drawnCount(8), -1);
    EXPECT_EQ(engine.results().buffer(), cp("甲  ------  特等奖\r\n"));
}

TEST_F(ProgressFileTest, ResumeWithoutAResultsFileStartsAnEmptyBuffer) {
    // No results file exists here, so the buffer must start empty.
    progress_file::restore(config, engine.state(), engine.results());
    EXPECT_TRUE(engine.results().buffer().isEmpty());
}
