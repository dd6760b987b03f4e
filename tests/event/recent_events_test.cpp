/*
 * Tests RecentEvents, a newest-first list of event folders kept in a settings file whose path is
 * given to the constructor. Each test uses its own temporary home, so no write reaches the user's
 * real settings. A second object on the same path reads the list back to show that it persists.
 */
#include "event/recent_events.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecentEventsTest : public ::testing::Test {
  protected:
    // The subpath matches what defaultSettingsPath must give under XDG_CONFIG_HOME, so the last
    // test can compare against it.
    QString settingsPath() const { return m_home.path() + "/sortilo/sortilo.conf"; }
    QTemporaryDir m_home;
};

} // namespace

TEST_F(RecentEventsTest, NewestFirstOnceEachAndKeptForTheNextStart) {
    {
        // This object ends its life before another object rereads the same file.
        RecentEvents recent(settingsPath());
        EXPECT_TRUE(recent.folders().isEmpty());
        EXPECT_TRUE(recent.last().isEmpty());
        EXPECT_TRUE(recent.add("/srv/年会2025"));
        EXPECT_TRUE(recent.add("/srv/年会2026"));
        // The same folder written differently is the same event: it moves to the top.
        EXPECT_TRUE(recent.add("/srv/other/../年会2025/"));
    }
    const RecentEvents reread(settingsPath());
    // The re-added folder appears once, in its normalised form, ahead of the newer one.
    EXPECT_EQ(reread.folders(), QStringList({"/srv/年会2025", "/srv/年会2026"}));
    EXPECT_EQ(reread.last(), QStringLiteral("/srv/年会2025"));
}

TEST_F(RecentEventsTest, RemoveTakesTheFolderOutOfTheSettings) {
    {
        RecentEvents recent(settingsPath());
        recent.add("/srv/a");
        // The comma must not split the folder into two entries.
        recent.add("/srv/b, with a comma");
        recent.add("/srv/c");
        EXPECT_TRUE(recent.remove("/srv/b, with a comma"));
        // Removing a folder that was never listed still reports true.
        EXPECT_TRUE(recent.remove("/srv/never-there"));
    }
    EXPECT_EQ(RecentEvents(settingsPath()).folders(), QStringList({"/srv/c", "/srv/a"}));
}

TEST_F(RecentEventsTest, TheOldestGoBeyondTheMaximum) {
    RecentEvents recent(settingsPath());
    // The loop adds kMaximum + 3 folders and only the newest kMaximum are kept: the first is
    // event(kMaximum + 2), the last is event3, and event0 to event2 are dropped.
    for (int i = 0; i < RecentEvents::kMaximum + 3; ++i)
        recent.add(QStringLiteral("/srv/event%1").arg(i));
    const QStringList kept = RecentEvents(settingsPath()).folders();
    ASSERT_EQ(kept.size(), RecentEvents::kMaximum);
    EXPECT_EQ(kept.first(), QStringLiteral("/srv/event%1").arg(RecentEvents::kMaximum + 2));
    EXPECT_EQ(kept.last(), QStringLiteral("/srv/event3"));
}

TEST_F(RecentEventsTest, TheSettingsLiveInTheUsersConfigurationFolder) {
    // The old value is put back at the end so later tests see the same environment. An empty saved
    // value is not restored.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
    EXPECT_EQ(RecentEvents::defaultSettingsPath(), settingsPath());
    RecentEvents(RecentEvents::defaultSettingsPath()).add("/srv/event");
    EXPECT_TRUE(QFile::exists(settingsPath()));
    qunsetenv("XDG_CONFIG_HOME");
    // Without the variable, the path falls back to .config under the home folder.
    EXPECT_EQ(RecentEvents::defaultSettingsPath(),
              QDir::homePath() + QStringLiteral("/.config/sortilo/sortilo.conf"));
    if (!saved.isEmpty())
        qputenv("XDG_CONFIG_HOME", saved);
}
