/*
 * Checks the program's start-up. It covers the defaults on an empty configuration, how each stored
 * setting reaches its control or the engine, and the rules that make a setting apply only with
 * another. It also covers the missing list, declining or accepting the resume question, the
 * encoding shown for the list, window mode, restored and scaled positions, and the please-wait
 * window. Each test writes the list and configuration into the fixture's event folder and calls
 * start(). It then inspects the window, engine and fake dialogs. Tests that start several times
 * call f.destroy() between starts.
 */
#include "config/config_keys.h"
#include "lifecycle_fixture.h"
#include "platform/dialogs.h"
#include "platform/ui/colorref.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "presentation/ui/loading_window.h"
#include "settings/setting_text.h"
#include "settings/titles.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/popup_menu.h"
#include "stage/ui/prize_picture_box.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {

// Designated winners are stored as EncodeSettingText output of code-page bytes. fromLatin1 turns
// each byte into one character, so the written configuration line holds those same bytes.
QString encoded(const char* utf8) {
    return QString::fromLatin1(EncodeSettingText(codec::cp(utf8)));
}

// A configuration that sets every stored setting the start-up applies.
QStringList everyStoredSetting() {
    // The test expects key a to designate 张三 at level 1 slot 0 and key x to designate 李四 at level
    // 8 slot 2. The 恭喜 size is given without a colour, so it should not apply.
    return QStringList({"[zbt]",
                        "zbt=年会抽奖",
                        "fbt=欢迎光临",
                        "显示方式=真",
                        "禁用特效=真",
                        "自动停止=5",
                        "屏蔽启用=真",
                        "屏蔽左=2",
                        "屏蔽右=5",
                        "屏蔽字符=##",
                        "a=" + encoded("张三"),
                        "x=" + encoded("李四"),
                        "特等奖一次抽取人数=2",
                        "七等奖一次抽取人数=9",
                        "滚动速度=50",
                        "是否允许重复=假",
                        "不显示按钮=真",
                        "特等奖人数=3",
                        "七等奖人数=80",
                        "特等奖=豪华大奖",
                        "一等奖=一等奖",
                        "背景音乐=假",
                        "奖品图片宽=300",
                        "奖品图片高=200",
                        "[yanse]",
                        "界面背景颜色=65280",
                        "主标题字体=黑体",
                        "主标题字体大小=40",
                        "主标题字体颜色=255",
                        "恭喜字体大小=30"});
}

// Level numbers as text, appended to control names such as 编辑框_奖项1.
QString level(int n) {
    return QString::number(n);
}

} // namespace

// With only a list, start-up asks nothing, goes full screen and writes 全屏 back. It shows default
// titles and a scroll delay of 30, with masking at 4, 7 and ****. Every level takes one per draw,
// the 270×220 prize picture is hidden, music is on and no levels are offered.
TEST_F(LifecycleTest, AnEmptyConfigurationGivesTheDesignedStart) {
    writeList({"甲", "乙"});
    ASSERT_TRUE(start());

    EXPECT_TRUE(f.fakes.dialogs.messages.isEmpty());
    EXPECT_EQ(window().geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(window().menu().fullScreen->isChecked());
    EXPECT_EQ(f.program().config().read(keys::kWindowMode), codec::cp("全屏"));
    EXPECT_EQ(window().mainTitle()->text(), codec::toUnicode(titles::defaultText()));
    EXPECT_EQ(window().subtitle()->text(), codec::toUnicode(titles::defaultText()));
    EXPECT_EQ(engine().state().scrollDelay(), 30);
    EXPECT_EQ(window().startButton()->height(), 70);
    EXPECT_EQ(window().stopButton()->height(), 70);
    EXPECT_FALSE(ticked("选择框_不显示按钮"));
    EXPECT_FALSE(ticked("选择框_屏蔽"));
    EXPECT_EQ(text("编辑框_屏蔽左"), "4");
    EXPECT_EQ(text("编辑框_屏蔽右"), "7");
    EXPECT_EQ(text("编辑框_屏蔽字符"), "****");
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(text("编辑框_奖项" + level(n)), "");
        EXPECT_EQ(text("编辑框_奖项人数" + level(n)), "");
        EXPECT_EQ(text("编辑框_一次抽" + level(n)), "1");
    }
    EXPECT_EQ(window().prizePicture()->size(), QSize(270, 220));
    EXPECT_FALSE(window().prizePicture()->isVisibleTo(&window()));
    EXPECT_TRUE(window().menu().musicOn->isChecked());
    EXPECT_FALSE(window().menu().musicOff->isChecked());
    EXPECT_EQ(text("编辑框_自动停止"), "0");
    EXPECT_EQ(window().levelSelector()->count(), 0);
    EXPECT_EQ(pool(), QStringList({"甲", "乙"}));
    EXPECT_EQ(engine().state().nextWinnerNumber(), 1);
    EXPECT_TRUE(f.fakes.shell.exitCodes.isEmpty());
}

TEST_F(LifecycleTest, EveryStoredSettingReachesItsControl) {
    writeList({"甲", "张三", "乙", "李四"});
    writeConfig(everyStoredSetting());
    ASSERT_TRUE(start());

    PrizeSettings& settings = f.program().prizeSettings();
    EXPECT_EQ(window().mainTitle()->text(), "年会抽奖");
    EXPECT_EQ(window().subtitle()->text(), "欢迎光临");
    EXPECT_TRUE(ticked("选择框_横向显示"));
    EXPECT_TRUE(ticked("选择框_禁用特效"));
    EXPECT_EQ(text("编辑框_自动停止"), "5");
    EXPECT_EQ(window().backgroundColour(), QColor(0, 255, 0));
    EXPECT_TRUE(ticked("选择框_屏蔽"));
    EXPECT_EQ(text("编辑框_屏蔽左"), "2");
    EXPECT_EQ(text("编辑框_屏蔽右"), "5");
    EXPECT_EQ(text("编辑框_屏蔽字符"), "##");
    EXPECT_EQ(settings.designated(1, 0), codec::cp("张三"));
    EXPECT_EQ(settings.designated(8, 2), codec::cp("李四"));
    EXPECT_EQ(settings.designated(2, 0), QByteArray());
    // Designated winners stay out of the pool while repeats are not allowed.
    EXPECT_EQ(pool(), QStringList({"甲", "乙"}));
    EXPECT_EQ(text("编辑框_一次抽1"), "2");
    EXPECT_EQ(text("编辑框_一次抽2"), ""); // the group applies as a whole
    EXPECT_EQ(text("编辑框_一次抽8"), "9");
    EXPECT_EQ(engine().state().scrollDelay(), 50);
    EXPECT_EQ(text("编辑框_滚动速度"), "50");
    EXPECT_FALSE(ticked("选择框_是否允许重复抽奖"));
    EXPECT_TRUE(ticked("选择框_不显示按钮"));
    // Hiding the buttons is done by giving them zero height.
    EXPECT_EQ(window().startButton()->height(), 0);
    EXPECT_EQ(window().stopButton()->height(), 0);
    EXPECT_EQ(text("编辑框_奖项人数1"), "3");
    EXPECT_EQ(text("编辑框_奖项人数8"), "80");
    EXPECT_EQ(text("编辑框_奖项1"), "豪华大奖");
    EXPECT_EQ(text("编辑框_奖项2"), "一等奖");
    EXPECT_EQ(text("编辑框_奖项3"), "");
    EXPECT_FALSE(window().menu().musicOn->isChecked());
    EXPECT_TRUE(window().menu().musicOff->isChecked());
    EXPECT_EQ(window().prizePicture()->size(), QSize(300, 200));

    QFont title = window().mainTitle()->font();
    EXPECT_EQ(title.family(), "黑体");
    EXPECT_EQ(title.pointSize(), 40);
    EXPECT_TRUE(title.bold()); // the designed weight stays
    // Colours are stored with red in the low byte, so 255 is pure red here, and the background's
    // 65280 is pure green.
    EXPECT_EQ(textColour(window().mainTitle()), QColor(255, 0, 0));
    // Here the height is truncated by int() rather than floored; for positive sizes the two agree.
    EXPECT_EQ(window().mainTitle()->height(), int(QFontInfo(title).pointSizeF() * 1.8));
    // Without its colour a font is not applied.
    EXPECT_NE(window().congratsLabel()->font().pointSize(), 30);

    // The selector offers the named levels in level order, with nothing chosen yet.
    EXPECT_EQ(window().levelSelector()->levels(), QStringList({"豪华大奖", "一等奖"}));
    // The selector offers levels but starts with an empty current text, so no level is active
    // until the operator chooses one.
    EXPECT_EQ(window().levelSelector()->currentText(), "");
    EXPECT_TRUE(f.fakes.dialogs.messages.isEmpty());
}

// An empty left position throws out the whole masking group: the given right position 9 and
// characters @@ are replaced by the defaults 4, 7 and ****, though masking stays enabled.
TEST_F(LifecycleTest, MaskingPositionsApplyOnlyWithTheLeftOne) {
    writeList({"甲"});
    writeConfig({"[zbt]", "屏蔽启用=真", "屏蔽左=", "屏蔽右=9", "屏蔽字符=@@"});
    ASSERT_TRUE(start());
    EXPECT_TRUE(ticked("选择框_屏蔽"));
    EXPECT_EQ(text("编辑框_屏蔽左"), "4");
    EXPECT_EQ(text("编辑框_屏蔽右"), "7");
    EXPECT_EQ(text("编辑框_屏蔽字符"), "****");
}

// The first level's empty per-draw count makes every level fall back to 1, including the second
// level's stored 5.
TEST_F(LifecycleTest, PerDrawCountsApplyOnlyWithTheSpecialPrizes) {
    writeList({"甲"});
    writeConfig({"[zbt]", "特等奖一次抽取人数=", "一等奖一次抽取人数=5"});
    ASSERT_TRUE(start());
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(text("编辑框_一次抽" + level(n)), "1") << n;
}

// With repeats allowed, the designated 张三 stays in the pool; the empty line is still dropped.
TEST_F(LifecycleTest, RepeatsAllowedKeepDesignatedWinnersInThePool) {
    writeList({"甲", "张三", "", "乙"});
    writeConfig({"[zbt]", "是否允许重复=真", "b=" + encoded("张三")});
    ASSERT_TRUE(start());
    EXPECT_TRUE(ticked("选择框_是否允许重复抽奖"));
    EXPECT_EQ(pool(), QStringList({"甲", "张三", "乙"}));
}

// A missing list ends the program with code 0 after one OK message. An existing progress file is
// left in place.
TEST_F(LifecycleTest, WithoutTheListTheProgramEndsEvenWhenProgressIsSaved) {
    f.folder.writeFile("\\进度.txt", "x\r\n");
    EXPECT_FALSE(start());
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    const FakeDialogs::Message& shown = f.fakes.dialogs.messages.first();
    EXPECT_EQ(shown.text, "抽奖号码库文件不存在！");
    EXPECT_EQ(shown.caption, "抽奖号码库文件不存在");
    EXPECT_EQ(shown.style, msgbox::kOk);
    EXPECT_EQ(f.fakes.shell.exitCodes, QVector<int>({0}));
    EXPECT_TRUE(f.folder.exists("\\进度.txt"));
}

TEST_F(LifecycleTest, DecliningToResumeStartsAfreshAndKeepsTheProgressFile) {
    writeList({"甲", "乙", "丙"});
    f.folder.writeFile("\\进度.txt", codec::cp("乙\r\n"));
    f.folder.writeFile("\\抽奖结果.txt", codec::cp("甲  ------  特等奖\r\n"));
    writeConfig({"[jindu]", "计数1=1"});
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::No, msgbox::Answer::Yes};
    ASSERT_TRUE(start());

    // The results hold a winner, so 否 is asked once more before the list starts afresh.
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 3);
    EXPECT_EQ(f.fakes.dialogs.messages[1].style, msgbox::kYesNoDefaultNo);
    const FakeDialogs::Message& asked = f.fakes.dialogs.messages.first();
    EXPECT_EQ(asked.text, "    是否继续上次抽奖?\r\n\r\n    选 【是】 为继续上一次保存的抽奖进度"
                          "\r\n\r\n    选 【否】 为完全重新开始抽奖");
    EXPECT_EQ(asked.caption, "提示");
    EXPECT_EQ(asked.style, msgbox::kYesNoQuestion);
    EXPECT_EQ(pool(), QStringList({"甲", "乙", "丙"}));
    EXPECT_EQ(drawnCounts(), (std::array<int, 8>{}));
    EXPECT_TRUE(engine().results().buffer().isEmpty());
    EXPECT_EQ(f.folder.readFile("\\进度.txt"), codec::cp("乙\r\n"));
}

// The resumed pool goes through the list's filter: the designated 张三 and the empty line drop out.
// Stored counts are truncated to whole numbers, so 1.9 becomes 1, while -2 is kept. The results
// file comes back byte for byte.
TEST_F(LifecycleTest, ResumingTakesCountsPoolAndResultsFromTheSavedProgress) {
    writeList({"甲", "乙", "丙", "丁"});
    f.folder.writeFile("\\进度.txt", codec::cp("乙\r\n张三\r\n\r\n丁\r\n"));
    const QByteArray results = codec::cp("甲  ------  特等奖\r\n丙  ------  一等奖\r\n");
    f.folder.writeFile("\\抽奖结果.txt", results);
    writeConfig({"[zbt]", "c=" + encoded("张三"), "[jindu]", "计数1=1", "计数2=1.9", "计数8=-2"});
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());

    EXPECT_EQ(pool(), QStringList({"乙", "丁"})); // the same filter as the list
    EXPECT_EQ(drawnCounts(), (std::array<int, 8>{1, 1, 0, 0, 0, 0, 0, -2}));
    EXPECT_EQ(engine().results().buffer(), results);
    // Numbering starts at 1 because no level is selected yet.
    EXPECT_EQ(engine().state().nextWinnerNumber(), 1);
}

TEST_F(LifecycleTest, AResumedPoolOfNamesThatLookLikeUtf8ComesBackByteForByte) {
    // GBK 郑伟, 谢平, 叶强 are valid UTF-8 by chance; the progress file is the program's own.
    writeList({"郑伟", "谢平", "叶强", "张三"});
    const QByteArray saved = codec::cp("郑伟\r\n谢平\r\n叶强\r\n");
    f.folder.writeFile("\\进度.txt", saved);
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(engine().pool().progressBytes(), saved);
    EXPECT_EQ(window().menu().poolOrigin->text(), "名单来自上次保存的进度（进度.txt，GBK）");
}

// The code-page bytes are reported as GBK, while the same names as UTF-8 are converted. A
// zero-interval timer samples the visible please-wait window on every event-loop pass during
// start(), and set equality requires that no other detail line ever appeared.
TEST_F(LifecycleTest, TheOperatorSeesWhichEncodingTheListWasReadIn) {
    const std::vector<std::pair<QByteArray, QString>> cases{
        {codec::cp("郑伟\r\n谢平\r\n"), "名单编码：GBK"},
        {QByteArray("郑伟\r\n谢平\r\n"), "名单编码：UTF-8（已转换）"},
    };
    for (const auto& [list, line] : cases) {
        SCOPED_TRACE(line.toStdString());
        f.folder.writeFile("\\抽奖号码库.txt", list);
        QSet<QString> details;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&details] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* loading = qobject_cast<LoadingWindow*>(widget);
                    loading && loading->isVisible() && !loading->detail().isEmpty())
                    details << loading->detail();
        });
        watch.start(0);
        ASSERT_TRUE(start());
        EXPECT_EQ(details, QSet<QString>{line}) << "in the please-wait window";
        EXPECT_EQ(window().menu().poolOrigin->text(), line);
        EXPECT_EQ(pool(), QStringList({"郑伟", "谢平"}));
        f.destroy();
    }
}

// Only the exact stored text 窗口 selects windowed mode, which is the screen size less 20 pixels
// each way; anything else, including window and an empty value, gives full screen.
TEST_F(LifecycleTest, OnlyWindowGivesTheWindowedMode) {
    writeList({"甲"});
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const QString stored : {"窗口", "全屏", "window", ""}) {
        SCOPED_TRACE(stored.toStdString());
        writeConfig({"[zbt]", "界面大小=" + stored});
        ASSERT_TRUE(start());
        const bool windowed = stored == "窗口";
        EXPECT_EQ(window().menu().windowed->isChecked(), windowed);
        EXPECT_EQ(window().menu().fullScreen->isChecked(), !windowed);
        EXPECT_EQ(window().size(), windowed ? screen - QSize(20, 20) : screen);
        f.destroy();
    }
}

// The positions were stored for a screen twice this size, so 200,100 becomes 100,50 and 40,60
// becomes 20,30.
TEST_F(LifecycleTest, SavedPositionsAreRestoredLastAndScaledToThisScreen) {
    writeList({"甲"});
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Saved on a screen twice as large: every position comes back at half.
    writeConfig({"[weizhi]", "屏幕宽度=" + QString::number(screen.width() * 2),
                 "屏幕高度=" + QString::number(screen.height() * 2), "[zweizhi]", "标签1左边=200",
                 "标签1顶边=100", "组合框1左边=40", "组合框1顶边=60"});
    ASSERT_TRUE(start());
    EXPECT_EQ(window().mainTitle()->pos(), QPoint(100, 50));
    // The level selector's default place (near the bottom) gave way to the saved one.
    EXPECT_EQ(window().levelSelector()->pos(), QPoint(20, 30));
}

// A stored screen width of 0 turns scaling off, so the stored position is used as written.
TEST_F(LifecycleTest, PositionsSavedWithoutAScreenSizeAreAppliedAsTheyAre) {
    writeList({"甲"});
    writeConfig({"[weizhi]", "屏幕宽度=0", "[zweizhi]", "标签1左边=123", "标签1顶边=45"});
    ASSERT_TRUE(start());
    EXPECT_EQ(window().mainTitle()->pos(), QPoint(123, 45));
}

namespace {
// The please-wait windows on screen at the moment the event loop next runs.
void pleaseWaitTextsSoon(QStringList* seen) {
    // singleShot(0) runs at the next event-loop pass, which happens inside start() or shutdown()
    // while the please-wait window is up.
    QTimer::singleShot(0, [seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* loading = qobject_cast<LoadingWindow*>(widget);
                loading && loading->isVisible())
                *seen << loading->text();
        }
    });
}
// Used after start() or shutdown() returns, to show that the please-wait window was hidden again.
bool anyPleaseWaitWindowVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<LoadingWindow*>(widget) && widget->isVisible())
            return true;
    return false;
}
} // namespace

// shutdown() is called on the lifecycle directly, with Yes queued, to see the save's please-wait
// text, and it must report success.
TEST_F(LifecycleTest, ThePleaseWaitWindowShowsWhileTheListLoadsAndWhileProgressIsSaved) {
    writeList(numbered("员工", 100));
    QStringList seen;
    pleaseWaitTextsSoon(&seen);
    ASSERT_TRUE(start());
    EXPECT_EQ(seen, QStringList({"正在载入抽奖号码库数据，请稍后..."}));
    EXPECT_FALSE(anyPleaseWaitWindowVisible());

    seen.clear();
    pleaseWaitTextsSoon(&seen);
    f.fakes.dialogs.messageAnswers = {msgbox::Answer::Yes};
    EXPECT_TRUE(f.program().lifecycle().shutdown());
    EXPECT_EQ(seen, QStringList({"正在保存进度，请稍后..."}));
    EXPECT_FALSE(anyPleaseWaitWindowVisible());
}

// The window's event-name label reads 活动： followed by the event folder's own name, which must not
// be empty for the check to mean anything.
TEST_F(LifecycleTest, ThePleaseWaitWindowNamesTheEventFolder) {
    writeList(numbered("员工", 10));
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<LoadingWindow*>(widget) && widget->isVisible())
                if (auto* name = widget->findChild<QLabel*>(QStringLiteral("标签_活动名称")))
                    seen << name->text();
    });
    ASSERT_TRUE(start());
    const QString folderName = QFileInfo(f.folder.dir()).fileName();
    ASSERT_FALSE(folderName.isEmpty());
    EXPECT_EQ(seen, QStringList({QStringLiteral("活动：") + folderName}));
}

// The list file holds bytes shaped like a saved workbook. Start-up still succeeds, but the message
// refuses the file and mentions Excel, and the pool stays empty.
TEST_F(LifecycleTest, AWorkbookSavedAsTheListIsRefusedAndNothingOfItCanWin) {
    f.folder.writeFile("\\抽奖号码库.txt", QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) +
                                               "xl/workbook.xmlPK" + QByteArray(40, 'x'));
    ASSERT_TRUE(start());
    ASSERT_EQ(f.fakes.dialogs.messages.size(), 1);
    const QString text = f.fakes.dialogs.messages[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("无法作为参与名单载入"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Excel"))) << text.toStdString();
    EXPECT_EQ(engine().pool().count(), 0);
}
