/*
 * Tests launch::choose. With only the program name, the program folder is chosen only when it
 * holds the participant list or peizhi.a; otherwise the start window opens with no folder. A
 * folder argument is taken even when empty and wins over the program folder. A missing folder or
 * two positional arguments return nothing and leave a message in the error string.
 */
#include "app/launch.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>

TEST(LaunchChoice, WithoutArgumentTheProgramFolderCountsOnlyWhenItHoldsAnEvent) {
    struct Case {
        const char* file; // in the program folder; nullptr: none
        launch::Source expected;
    };
    // Only the list and peizhi.a mark an event; a results file or another text file alone does
    // not.
    const Case cases[] = {{"/抽奖号码库.txt", launch::Source::ProgramFolder},
                          {"/peizhi.a", launch::Source::ProgramFolder},
                          {"/抽奖结果.txt", launch::Source::StartWindow},
                          {"/名单.txt", launch::Source::StartWindow},
                          {nullptr, launch::Source::StartWindow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "empty folder");
        TempEventFolder programDir;
        if (c.file)
            programDir.writeFile(QString::fromUtf8(c.file), "x\r\n");
        QString error;
        const auto choice = launch::choose({"sortilo"}, programDir.dir(), &error);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->source, c.expected);
        // A folder comes with the choice exactly when the program folder is the source.
        EXPECT_EQ(choice->folder.has_value(), c.expected == launch::Source::ProgramFolder);
        if (choice->folder) {
            EXPECT_EQ(choice->folder->dir(), programDir.folder().dir());
        }
    }
}

TEST(LaunchChoice, AFolderArgumentIsTakenAsItStandsEvenWhenEmpty) {
    TempEventFolder programDir;
    programDir.writeFile("/抽奖号码库.txt", "x\r\n"); // the argument wins over this
    TempEventFolder event;
    QString error;
    const auto choice = launch::choose({"sortilo", event.dir()}, programDir.dir(), &error);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->source, launch::Source::Argument);
    ASSERT_TRUE(choice->folder);
    EXPECT_EQ(choice->folder->dir(), event.folder().dir());
}

TEST(LaunchChoice, ABadArgumentIsRefusedWithAMessage) {
    TempEventFolder programDir;
    QString error;
    // The temporary folder is fresh, so "nope" inside it cannot exist.
    EXPECT_FALSE(launch::choose({"sortilo", programDir.dir() + "/nope"}, programDir.dir(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not an existing folder")));
    EXPECT_FALSE(launch::choose({"sortilo", "a", "b"}, programDir.dir(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("usage")));
}
