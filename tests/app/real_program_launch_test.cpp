// Where the real program takes its event from, under Xvfb: without an argument, from a folder
// that holds no event, it shows the start window; with a folder argument it goes straight to
// the draw window, as it always did. Either way the event joins the recent list.
#include "event/recent_events.h"
#include "support/temp_event_folder.h"
#include "virtual_display.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kStartWindow = QStringLiteral("Sortilo — 选择活动");
const QString kDrawWindow = QStringLiteral("SortiloVer4.8");

class RealProgramLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!VirtualDisplay::toolsAvailable())
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        ASSERT_TRUE(m_screen.start());
        m_event.writeFile("/抽奖号码库.txt", "张三\r\n李四\r\n");
    }
    QString recentSettings(const RealProgram& program) const {
        return program.configHome() + "/sortilo/sortilo.conf";
    }

    VirtualDisplay m_screen;
    TempEventFolder m_event;
};

} // namespace

TEST_F(RealProgramLaunch, WithoutAnEventTheStartWindowOffersTheLastEventAndEnterOpensIt) {
    const QString programDir = QStringLiteral(SORTILO_TEST_BINARY_DIR "/src");
    if (QFile::exists(programDir + "/抽奖号码库.txt") || QFile::exists(programDir + "/peizhi.a"))
        GTEST_SKIP() << "the build folder holds an event";
    RealProgram program(m_screen);
    RecentEvents(recentSettings(program)).add(m_event.dir());
    ASSERT_TRUE(program.startWith({}));
    ASSERT_TRUE(m_screen.answer(kStartWindow, {"Return"}));
    EXPECT_TRUE(m_screen.waitForWindow(kDrawWindow));
    EXPECT_EQ(RecentEvents(recentSettings(program)).folders(),
              QStringList({m_event.folder().dir()}));
}

TEST_F(RealProgramLaunch, AFolderArgumentGoesStraightToTheDrawWindowAndJoinsTheRecentList) {
    RealProgram program(m_screen);
    ASSERT_TRUE(program.start(m_event.dir()));
    ASSERT_TRUE(m_screen.waitForWindow(kDrawWindow));
    EXPECT_FALSE(m_screen.waitForWindow(kStartWindow, 300));
    EXPECT_EQ(RecentEvents(recentSettings(program)).folders(),
              QStringList({m_event.folder().dir()}));
}
