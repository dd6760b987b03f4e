#include "console/screens/two_screens_fixture.h"
#include "participants/ui/list_import_dialog.h"
#include "platform/ui/font_colour_dialog.h"
#include "platform/ui/qt_printer.h"
#include "presentation/ui/loading_window.h"
#include "results/ui/results_window.h"
#include "settings/ui/password_window.h"
#include "stage/ui/settings_frame.h"

#include <QLineEdit>
#include <QPushButton>

// The program's own windows, opened outside the message and input boxes, follow the same rule
// as every dialog: over the console, on the laptop, while the console is shown; over the show
// when it is not.
class OwnedWindowsTest : public TwoScreensTest {
  protected:
    // What the modal window opened by the next action looked like; answer closes it.
    struct SeenWindow {
        QString kind;
        QWidget* parent = nullptr;
        QScreen* screen = nullptr;
        QRect geometry;
    };
    SeenWindow seeNextModal(const std::function<void()>& action,
                            const std::function<void(QWidget&)>& answer) {
        SeenWindow seen;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = {QString::fromLatin1(modal->metaObject()->className()), modal->parentWidget(),
                    modal->screen(), modal->frameGeometry()};
            answer(*modal);
        });
        action();
        return seen;
    }
    static void reject(QWidget& modal) { static_cast<QDialog&>(modal).reject(); }

    bool onLaptop(QScreen* screen, const QRect& geometry) const {
        return screen == laptop && laptop->geometry().contains(geometry) &&
               !projector->geometry().intersects(geometry);
    }

    // The menu entry "奖项设置" and a login with the empty password.
    SeenWindow openPanel() {
        return seeNextModal([&] { show().menu().prizeSettings->trigger(); },
                            [](QWidget& w) { control<QPushButton>(w, "按钮_登陆")->click(); });
    }

    SettingsFrame& frame() { return *show().settingsFrame(); }
    QRect frameOnDesktop() { return QRect(frame().mapToGlobal(QPoint()), frame().size()); }
};

TEST_F(OwnedWindowsTest, ThePasswordWindowAndThePanelOpenOnTheLaptopWhileTheConsoleIsShown) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    const SeenWindow password = openPanel();
    EXPECT_EQ(password.kind, QStringLiteral("PasswordWindow"));
    EXPECT_EQ(password.parent, &console());
    EXPECT_TRUE(onLaptop(password.screen, password.geometry));

    ASSERT_TRUE(frame().isVisible());
    EXPECT_TRUE(onLaptop(frame().screen(), frameOnDesktop()));
    // The panel's named controls work where it is: a level renamed there reaches the show.
    auto* name = control<QLineEdit>(console(), "编辑框_奖项2");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Grand"));
    const SeenDialog saved = answerNextDialog(
        [&] { control<QPushButton>(console(), "按钮_保存")->click(); }, QStringLiteral("确定"));
    EXPECT_EQ(saved.screen, laptop);
    EXPECT_EQ(show().levelSelector()->itemText(1), QStringLiteral("Grand"));
    // Saved and closed, the frame is back on the show as designed, hidden.
    EXPECT_TRUE(frame().isHidden());
    EXPECT_EQ(frame().parentWidget(), &show());
    EXPECT_NE(control<QLineEdit>(show(), "编辑框_奖项2"), nullptr);
}

TEST_F(OwnedWindowsTest, WithTheConsoleClosedThePanelIsAFrameOnTheShowAgain) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    openPanel();
    ASSERT_TRUE(onLaptop(frame().screen(), frameOnDesktop()));

    // The console closes while the panel is open: the panel goes back onto the show.
    show().menu().console->trigger();
    ASSERT_FALSE(console().isVisible());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_FALSE(frame().isWindow());
    EXPECT_EQ(frame().parentWidget(), &show());
    EXPECT_EQ(frame().geometry(), SettingsFrame::kDesignedGeometry);
    click(frame().closeMark());
    EXPECT_TRUE(frame().isHidden());

    // Opened without the console, both are on the show, as with one screen.
    const SeenWindow password = openPanel();
    EXPECT_EQ(password.parent, &show());
    EXPECT_EQ(password.screen, projector);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().parentWidget(), &show());
    EXPECT_EQ(frame().geometry(), SettingsFrame::kDesignedGeometry);
    EXPECT_TRUE(projector->geometry().contains(frameOnDesktop()));

    // The console opens while the panel is open: the panel follows the operator.
    show().menu().console->trigger();
    ASSERT_TRUE(console().isVisible());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(onLaptop(frame().screen(), frameOnDesktop()));
}

TEST_F(OwnedWindowsTest, ThePleaseWaitWindowOfTheStartUpOpensOverTheConsole) {
    writeEvent();
    m_program = std::make_unique<DrawProgram>(
        f.folder.folder(),
        Services{qtDialogs, f.fakes.clock, f.fakes.sound, f.fakes.printer, f.fakes.shell});
    qtDialogs.useWindowOwner(&program().windowOwner());
    controller().openForSeveralScreens();
    ASSERT_TRUE(console().isVisible());

    QScreen* seenScreen = nullptr;
    QRect seenGeometry;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<LoadingWindow*>(widget) && widget->isVisible() && !seenScreen) {
                seenScreen = widget->screen();
                seenGeometry = widget->frameGeometry();
            }
    });
    watch.start(0);
    ASSERT_TRUE(program().lifecycle().start());
    watch.stop();
    ASSERT_NE(seenScreen, nullptr) << "no please-wait window was seen";
    EXPECT_TRUE(onLaptop(seenScreen, seenGeometry));
    EXPECT_TRUE(console().frameGeometry().contains(seenGeometry.center()));
}

TEST_F(OwnedWindowsTest, TheImportDialogOpensOverTheConsole) {
    ASSERT_NO_FATAL_FAILURE(start(&dialogs()));
    controller().openForSeveralScreens();
    ASSERT_TRUE(console().isVisible());
    const QString list = f.folder.path(QStringLiteral("staff.csv"));
    f.folder.writeFile(QStringLiteral("staff.csv"), "姓名\r\n张三\r\n李四\r\n");
    dialogs().fileAnswers.push_back(list);
    const SeenWindow seen =
        seeNextModal([&] { show().menu().importList->trigger(); }, &OwnedWindowsTest::reject);
    EXPECT_EQ(seen.kind, QStringLiteral("ListImportDialog"));
    EXPECT_EQ(seen.parent, &console());
    EXPECT_TRUE(onLaptop(seen.screen, seen.geometry));
}

TEST_F(OwnedWindowsTest, ThePrintDialogOpensOverTheConsole) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    QtPrinter printer;
    printer.useWindowOwner(&program().windowOwner());
    const SeenWindow seen = seeNextModal(
        [&] { EXPECT_FALSE(printer.printText(QStringLiteral("结果"), QString(), 14, 100)); },
        &OwnedWindowsTest::reject);
    EXPECT_EQ(seen.parent, &console());
    EXPECT_TRUE(onLaptop(seen.screen, seen.geometry));
}

// The results window belongs to the audience, on the projector; the font dialog of its own
// menu is the operator's, on the laptop.
TEST_F(OwnedWindowsTest, TheResultsWindowsFontDialogOpensOnTheLaptop) {
    ASSERT_NO_FATAL_FAILURE(startWithRealDialogs());
    QRect resultsAt;
    SeenWindow font;
    QTimer::singleShot(0, [&] {
        auto* results = qobject_cast<ResultsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(results, nullptr);
        resultsAt = results->geometry();
        for (QAction* action : results->findChildren<QAction*>())
            if (action->text() == QStringLiteral("抽奖结果字体颜色"))
                font = seeNextModal([&] { action->trigger(); }, &OwnedWindowsTest::reject);
        results->close();
    });
    show().menu().viewResults->trigger();
    EXPECT_EQ(resultsAt, projector->geometry());
    EXPECT_EQ(font.kind, QStringLiteral("FontColourDialog"));
    EXPECT_EQ(font.parent, &console());
    EXPECT_TRUE(onLaptop(font.screen, font.geometry));
}
