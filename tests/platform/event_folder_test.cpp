/*
 * Tests EventFolder. It strips a trailing slash from its folder and joins relative names written
 * with either slash or backslash. fromArguments takes the folder from the argument after the
 * program name and falls back to the given directory when there is none. It rejects a path that is
 * missing or is a file, giving the reason in the error string.
 */
#include "platform/event_folder.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>

TEST(EventFolder, AcceptsBothSeparatorsInRelativeNames) {
    const EventFolder folder(QStringLiteral("/srv/event/"));
    EXPECT_EQ(folder.dir(), QStringLiteral("/srv/event"));
    EXPECT_EQ(folder.path(QStringLiteral("\\奖品图片\\3.jpg")),
              QStringLiteral("/srv/event/奖品图片/3.jpg"));
    EXPECT_EQ(folder.path(QStringLiteral("/peizhi.a")), QStringLiteral("/srv/event/peizhi.a"));
}

TEST(EventFolder, ArgumentChoosesTheFolderAndMustExist) {
    TempEventFolder temp;
    QString error;
    auto none = EventFolder::fromArguments({"sortilo"}, QStringLiteral("/opt/bin"), &error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->dir(), QStringLiteral("/opt/bin"));

    auto given = EventFolder::fromArguments({"sortilo", temp.dir()}, "/opt/bin", &error);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->dir(), temp.folder().dir());

    auto missing = EventFolder::fromArguments({"sortilo", temp.dir() + "/nope"}, "/opt", &error);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(error.contains("not an existing folder"));

    temp.writeFile("/file.txt", "x");
    // A plain file is rejected as well, so the check is for an existing folder, not for mere
    // existence.
    EXPECT_FALSE(EventFolder::fromArguments({"sortilo", temp.path("/file.txt")}, "/opt", &error));
}
