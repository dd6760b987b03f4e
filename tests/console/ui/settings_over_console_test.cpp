#include "console/ui/console_fixture.h"
#include "settings/ui/password_window.h"
#include "stage/ui/settings_frame.h"

#include <QApplication>
#include <QTimer>

// One screen: the prize settings stay on the show as designed until the operator opens the
// console for a rehearsal; then the password window and the panel open over the console.
class SettingsOverConsoleTest : public ConsoleTest {
  protected:
    // "奖项设置" and a login with the empty password; returns the password window's parent.
    QWidget* openPanel() {
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto* password = qobject_cast<PasswordWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(password, nullptr);
            parent = password->parentWidget();
            control<QPushButton>(*password, "按钮_登陆")->click();
        });
        show().menu().prizeSettings->trigger();
        return parent;
    }
    SettingsFrame& frame() { return *show().settingsFrame(); }
};

TEST_F(SettingsOverConsoleTest, ThePanelIsAFrameOnTheShowUntilTheConsoleIsOpened) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(openPanel(), &show());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_FALSE(frame().isWindow());
    EXPECT_EQ(frame().geometry(), SettingsFrame::kDesignedGeometry);
    click(frame().closeMark());
    ASSERT_TRUE(frame().isHidden());

    ASSERT_NO_FATAL_FAILURE(openConsole());
    EXPECT_EQ(openPanel(), &console());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(frame().isWindow());
    EXPECT_TRUE(console().frameGeometry().contains(frame().frameGeometry().center()));
    // Its close mark closes it there too, and it is the show's frame again.
    click(frame().closeMark());
    EXPECT_TRUE(frame().isHidden());
    EXPECT_EQ(frame().parentWidget(), &show());
    EXPECT_EQ(frame().geometry(), SettingsFrame::kDesignedGeometry);
}
