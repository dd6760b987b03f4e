/*
 * Checks QtClock and QtShell against the real system. The clock must give a positive millisecond
 * count that grows by at least 10 across a 15 ms wait. The shell must start a shell command that
 * writes a marker file, and must report failure for a path that does not exist.
 */
#include "platform/ui/qt_clock.h"
#include "platform/ui/qt_shell.h"
#include "support/temp_event_folder.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

TEST(QtClock, CountsMillisecondsForwardFromSystemStart) {
    QtClock clock;
    const qint64 first = clock.tickCount();
    EXPECT_GT(first, 0);
    QTest::qWait(15);
    const qint64 second = clock.tickCount();
    EXPECT_GE(second - first, 10);
}

TEST(QtShell, StartsProgramsDetachedAndReportsAMissingOne) {
    TempEventFolder temp;
    QtShell shell;
    const QString marker = temp.path("/started");
    // /bin/sh receives marker as $0, so the script writes into that file. The test then polls for
    // up to 5 s because the started program runs detached.
    ASSERT_TRUE(
        shell.startProgram(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("echo > \"$0\""), marker}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
    EXPECT_FALSE(shell.startProgram(temp.path("/no-such-program"), {}));
}
