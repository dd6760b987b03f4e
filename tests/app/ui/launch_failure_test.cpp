#include "app/ui/launch_failure.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

// A folder that does not exist, given from a desktop launcher: the operator sees why the
// program did not start; a headless run (scripts, the offscreen platform) only gets stderr.
TEST(LaunchFailure, TheReasonShowsInAMessageBoxWhereThereIsAScreen) {
    struct Case {
        const char* platform;
        bool shown;
    };
    const QString error = QStringLiteral("活动文件夹不存在：/home/x/年会");
    for (const Case& c : {Case{"xcb", true}, Case{"wayland", true}, Case{"offscreen", false},
                          Case{"minimal", false}}) {
        FakeDialogs dialogs;
        if (c.shown)
            dialogs.messageAnswers.push_back(msgbox::Answer::Ok);
        EXPECT_EQ(launch_failure::report(error, dialogs, QString::fromLatin1(c.platform)), 2);
        ASSERT_EQ(dialogs.messages.size(), c.shown ? 1 : 0) << c.platform;
        if (c.shown) {
            EXPECT_EQ(dialogs.messages[0].text, error);
            EXPECT_EQ(dialogs.messages[0].style, msgbox::kOkStop);
        }
    }
}
