/*
 * Drives the full-screen results window through a fixture that writes settings to a temporary
 * peizhi.a, builds the window from the results text and the services in fakes, and finds its child
 * widgets by object name. Each test stores its settings before calling open(), because the window
 * reads them only while it is built. Menu entries are triggered by their visible text, and the
 * scripted font, colour, input and printer answers in fakes decide what each dialog returns. The
 * tests check the layout, colours, alignment, context menu, closing, printing and scrolling, and
 * which settings each action writes back.
 */
#include "config/config_file.h"
#include "draw/results_log.h"
#include "platform/text_codec.h"
#include "results/ui/results_window.h"
#include "support/fakes.h"
#include "support/gui/widgets.h"
#include "support/temp_event_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds the lines 张三1, 张三2 and so on in the code page with CRLF endings. The window shows them
// with plain newlines, so three lines read back as 张三1  ------  一等奖\n and its two followers.
QByteArray resultsText(int lines) {
    QByteArray text;
    for (int i = 1; i <= lines; ++i)
        text += codec::cp("张三") + QByteArray::number(i) + codec::cp("  ------  一等奖\r\n");
    return text;
}

// Unpacks a stored colour number with red in the low byte, green in the next and blue in the
// third: 0x400000 gives red 0, green 0, blue 64.
QColor fromValue(quint32 v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Each test gets its own folder, so settings written in one test never reach another. Every call
// to open() rebuilds window and destroys the previous one.
struct ResultsWindowTest : ::testing::Test {
    TempEventFolder folder;
    ConfigFile config{folder.path("/peizhi.a")};
    FakeServices fakes;
    std::unique_ptr<ResultsWindow> window;

    // Settings must be stored before this is called, because each call builds a new window that
    // reads whatever the configuration holds at that moment. The ASSERT inside means callers wrap
    // it in ASSERT_NO_FATAL_FAILURE, so the test stops when the window never appears.
    void open(const QByteArray& results = resultsText(3)) {
        window = std::make_unique<ResultsWindow>(config, fakes.services(),
                                                 QStringLiteral("某某公司年会"), results);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Writes the value in the code page, the form in which the window reads it back; a failed
    // write stops the calling helper.
    void store(const ConfigKey& key, const char* utf8) {
        ASSERT_TRUE(config.write(key, codec::cp(utf8)));
    }
    QString stored(const ConfigKey& key) const { return codec::toUnicode(config.read(key)); }

    QLabel* title() const { return control<QLabel>(*window, QStringLiteral("透明标签_中奖结果")); }
    QTextEdit* text() const { return control<QTextEdit>(*window, QStringLiteral("编辑框1")); }
    QMenu* menu() const { return control<QMenu>(*window, QStringLiteral("打印")); }
    // Searches every QAction under the window, submenu entries included, by its visible text and
    // returns the first match. An unknown entry records a test failure and returns null.
    QAction* action(const QString& entry) const {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == entry)
                return a;
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
        return nullptr;
    }
    void trigger(const char* entry) { action(QString::fromUtf8(entry))->trigger(); }
    // Returns the checked entries among the three alignment choices, so a one-element list proves
    // that the choices exclude each other.
    QStringList checkedAlignment() const {
        QStringList checked;
        for (const char* entry : {"左对齐", "居中", "右对齐"})
            if (action(QString::fromUtf8(entry))->isChecked())
                checked << QString::fromUtf8(entry);
        return checked;
    }
    // Masks out the vertical bits so that the comparison depends only on the horizontal alignment
    // of the first paragraph.
    Qt::Alignment blockAlignment() const {
        return text()->document()->firstBlock().blockFormat().alignment() &
               Qt::AlignHorizontal_Mask;
    }
};

} // namespace

// Without stored settings the window covers the whole primary screen. The title is 128 px high at
// y 5, a 2 px rule sits at y 133, and the text starts at y 138 with a 5 px margin on each side.
// For example, a 1920×1080 screen gives a text area of 1910×940.
TEST_F(ResultsWindowTest, OpensFullScreenWithTheCreatedLayout) {
    ASSERT_NO_FATAL_FAILURE(open());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int w = screen.width();
    const int h = screen.height();
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->geometry(), screen);

    ASSERT_TRUE(title());
    EXPECT_EQ(title()->geometry(), QRect(0, 5, w, 128));
    EXPECT_EQ(title()->text(), QStringLiteral("某某公司年会抽奖结果"));
    EXPECT_EQ(title()->font().family(), QStringLiteral("黑体"));
    EXPECT_TRUE(title()->font().bold());
    EXPECT_EQ(title()->font().pixelSize(), 53);
    EXPECT_EQ(title()->toolTip(), QStringLiteral("双击本窗口任意位置关闭本页面！"));

    auto* rule = control<QLabel>(*window, QStringLiteral("标签1"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->geometry(), QRect(0, 133, w, 2));

    ASSERT_TRUE(text());
    EXPECT_EQ(text()->geometry(), QRect(5, 138, w - 10, h - 140));
    EXPECT_TRUE(text()->isReadOnly());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("张三1  ------  一等奖\n张三2  ------  一等奖\n"
                                                    "张三3  ------  一等奖\n"));
    EXPECT_EQ(text()->font().pixelSize(), 35);
    EXPECT_FALSE(text()->font().bold());

    EXPECT_EQ(blockAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(checkedAlignment(), QStringList{QStringLiteral("居中")});

    // The scrolling timer runs from the moment the window is shown and ticks every 500 ms.
    auto* timer = control<QTimer>(*window, QStringLiteral("时钟1"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());

    // The created colours: white text and a gold title on deep red.
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(text()->palette().color(QPalette::Base), QColor(128, 0, 0));
    EXPECT_EQ(text()->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(title()->palette().color(QPalette::WindowText), QColor(255, 215, 0));
}

// Stored values 0, 1 and 2 select left, centre and right. Any other value, including 3, an empty
// value or a non-number, falls back to centre, and the menu then checks 居中.
TEST_F(ResultsWindowTest, StoredAlignmentSetsTextAndCheckMarks) {
    struct Case {
        const char* stored;
        Qt::Alignment alignment;
        const char* checked;
    };
    const Case cases[] = {{"0", Qt::AlignLeft, "左对齐"},  {"1", Qt::AlignHCenter, "居中"},
                          {"2", Qt::AlignRight, "右对齐"}, {"3", Qt::AlignHCenter, "居中"},
                          {"", Qt::AlignHCenter, "居中"},  {"左", Qt::AlignHCenter, "居中"}};
    for (const Case& c : cases) {
        // The value is stored before each opening because the alignment is read only while the
        // window is built.
        ASSERT_NO_FATAL_FAILURE(store(keys::kResultsAlignment, c.stored));
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(blockAlignment(), c.alignment) << c.stored;
        EXPECT_EQ(checkedAlignment(), QStringList{QString::fromUtf8(c.checked)}) << c.stored;
    }
}

// Stored sizes are in points, unlike the created sizes, which are in pixels. Each colour number
// decodes low byte first: 65535 is red 255, green 255, blue 0.
TEST_F(ResultsWindowTest, StoredAppearanceIsApplied) {
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsFont.face, "Noto Sans CJK SC"));
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsFont.size, "20"));
    store(keys::kResultsFont.colour, "65535"); // 0x00FFFF: yellow
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitle, "年终颁奖结果"));
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitleFont.face, "Noto Serif CJK SC"));
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitleFont.size, "36"));
    store(keys::kResultsTitleFont.colour, "16711680"); // 0xFF0000: blue
    store(keys::kResultsBackground, "32768");          // 0x008000: green
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(text()->font().family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(text()->font().pointSize(), 20);
    EXPECT_EQ(text()->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(title()->text(), QStringLiteral("年终颁奖结果"));
    EXPECT_EQ(title()->font().family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(title()->font().pointSize(), 36);
    // The title stays bold even though only the face, size and colour are stored.
    EXPECT_TRUE(title()->font().bold());
    EXPECT_EQ(title()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(text()->palette().color(QPalette::Base), QColor(0, 128, 0));
    // The title keeps its created 128 px height even with a 36-point font.
    EXPECT_EQ(title()->height(), 128) << "stored settings never change the title's height";
}

// Each unusable value is ignored on its own. An empty title, a size that is not a number and an
// empty colour leave the created title text, the 35 px text and the gold title.
TEST_F(ResultsWindowTest, EmptyOrUnreadableSettingsKeepTheCreatedState) {
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitle, ""));
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsFont.size, "big"));
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitleFont.colour, ""));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(title()->text(), QStringLiteral("某某公司年会抽奖结果"));
    EXPECT_EQ(text()->font().pixelSize(), 35);
    EXPECT_EQ(title()->palette().color(QPalette::WindowText), QColor(255, 215, 0));
}

// Lists the popup's entries with submenu entries indented by two spaces, so the order of both
// levels is checked in one comparison.
TEST_F(ResultsWindowTest, RightButtonOnTitleOrTextShowsTheMenuInOrder) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(menu());
    QStringList entries;
    for (QAction* a : menu()->actions()) {
        entries << a->text();
        if (a->menu())
            for (QAction* sub : a->menu()->actions())
                entries << QStringLiteral("  ") + sub->text();
    }
    EXPECT_EQ(entries, (QStringList{"打印抽奖结果", "抽奖结果字体颜色", "背景颜色", "标题",
                                    "  抽奖结果标题", "  标题字体颜色", "对齐方式", "  左对齐",
                                    "  居中", "  右对齐", "关闭"}));

    // A QTextEdit receives mouse input on its viewport, so the click goes there rather than to the
    // text widget itself.
    for (QWidget* target : {static_cast<QWidget*>(title()), text()->viewport()}) {
        EXPECT_FALSE(menu()->isVisible());
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(20, 20));
        // The popup may appear after the click returns, so the test waits up to two seconds for
        // it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu()->isVisible(); }, 2000));
        // Hides the menu again so that the next target starts from a closed menu.
        menu()->hide();
    }
    // A left click at the same spot must not open the menu.
    QTest::mouseClick(title(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(menu()->isVisible());
}

TEST_F(ResultsWindowTest, DoubleClickAnywhereCloses) {
    // Built as a lambda so that the pointers come from the window that open() has just created.
    // The previous window is destroyed by that call.
    const auto targets = [this]() -> QList<QWidget*> {
        return {window.get(), title(), text()->viewport()};
    };
    // Case 0 double-clicks the window itself, case 1 the title and case 2 the text viewport, each
    // on a fresh window.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(open());
        QWidget* target = targets().at(i);
        QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(window->isVisible()) << i;
    }
    ASSERT_NO_FATAL_FAILURE(open());
    // Choosing the last menu entry, 关闭, closes the window too.
    ASSERT_NO_FATAL_FAILURE(trigger("关闭"));
    EXPECT_FALSE(window->isVisible());
}

// The first font answer is a cancel, yet the face, size and colour are still written from the
// text's current font. The stored colour 16777215 is 0xFFFFFF.
TEST_F(ResultsWindowTest, FontControllerAppliesAndAlwaysStoresTheThreeKeys) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Cancelled: the current font is written anyway, size in points (35 px at 96 dpi: 26).
    fakes.dialogs.fontAnswers = {std::nullopt};
    ASSERT_NO_FATAL_FAILURE(trigger("抽奖结果字体颜色"));
    EXPECT_EQ(stored(keys::kResultsFont.face), text()->font().family());
    // The created size is in pixels, so it is converted to points with the logical DPI. At 120
    // dpi, 35 px would be stored as 21.
    EXPECT_EQ(stored(keys::kResultsFont.size),
              QString::number(qRound(35 * 72.0 / text()->logicalDpiY())));
    EXPECT_EQ(stored(keys::kResultsFont.colour), QStringLiteral("16777215")); // white

    FontChoice choice;
    choice.family = QStringLiteral("WenQuanYi Zen Hei");
    choice.pointSize = 30;
    choice.italic = true;
    choice.underline = true;
    choice.colour = 0x0000FF; // red
    // Colour 0x0000FF has only its low, red byte set, so the title turns red and the number 255 is
    // stored.
    fakes.dialogs.fontAnswers = {choice};
    ASSERT_NO_FATAL_FAILURE(trigger("标题字体颜色"));
    EXPECT_EQ(title()->font().family(), choice.family);
    EXPECT_EQ(title()->font().pointSize(), 30);
    // The chosen font replaces the created bold weight because the choice does not set bold.
    EXPECT_FALSE(title()->font().bold());
    EXPECT_TRUE(title()->font().italic());
    EXPECT_TRUE(title()->font().underline());
    EXPECT_EQ(title()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(stored(keys::kResultsTitleFont.face), choice.family);
    EXPECT_EQ(stored(keys::kResultsTitleFont.size), QStringLiteral("30"));
    EXPECT_EQ(stored(keys::kResultsTitleFont.colour), QStringLiteral("255"));

    // The next opening shows the stored font.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(title()->font().family(), choice.family);
    EXPECT_EQ(title()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// A cancelled picker stores nothing. An accepted colour recolours both the window and the text's
// base and is stored in decimal, so 0x400000 becomes 4194304. Both triggers reach the picker, so
// two requests are counted.
TEST_F(ResultsWindowTest, BackgroundColourFromThePicker) {
    ASSERT_NO_FATAL_FAILURE(open());
    fakes.dialogs.colourAnswers = {std::nullopt};
    ASSERT_NO_FATAL_FAILURE(trigger("背景颜色"));
    EXPECT_TRUE(config.read(keys::kResultsBackground).isEmpty()) << "cancel stores nothing";

    fakes.dialogs.colourAnswers = {0x400000u}; // dark blue
    ASSERT_NO_FATAL_FAILURE(trigger("背景颜色"));
    EXPECT_EQ(window->palette().color(QPalette::Window), fromValue(0x400000));
    EXPECT_EQ(text()->palette().color(QPalette::Base), fromValue(0x400000));
    EXPECT_EQ(stored(keys::kResultsBackground), QStringLiteral("4194304"));
    EXPECT_EQ(fakes.dialogs.colourRequests, 2);
}

// Cancelling the input keeps the stored title. An empty answer is accepted: it clears the title
// and writes the key with an empty value instead of removing it.
TEST_F(ResultsWindowTest, TitleInputStartsFromTheStoredTitleAndAcceptsEmpty) {
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitle, "旧标题"));
    ASSERT_NO_FATAL_FAILURE(open());
    fakes.dialogs.inputAnswers = {std::nullopt};
    ASSERT_NO_FATAL_FAILURE(trigger("抽奖结果标题"));
    // The dialog opens unmasked, with the same text as prompt and caption, and starts from the
    // stored title.
    ASSERT_EQ(fakes.dialogs.inputs.size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs[0].prompt, QStringLiteral("请输入抽奖结果显示标题"));
    EXPECT_EQ(fakes.dialogs.inputs[0].title, QStringLiteral("请输入抽奖结果显示标题"));
    EXPECT_EQ(fakes.dialogs.inputs[0].initial, QStringLiteral("旧标题"));
    EXPECT_FALSE(fakes.dialogs.inputs[0].masked);
    EXPECT_EQ(stored(keys::kResultsTitle), QStringLiteral("旧标题"));

    fakes.dialogs.inputAnswers = {QStringLiteral("第一轮抽奖结果")};
    ASSERT_NO_FATAL_FAILURE(trigger("抽奖结果标题"));
    EXPECT_EQ(title()->text(), QStringLiteral("第一轮抽奖结果"));
    EXPECT_EQ(stored(keys::kResultsTitle), QStringLiteral("第一轮抽奖结果"));

    fakes.dialogs.inputAnswers = {QString()};
    ASSERT_NO_FATAL_FAILURE(trigger("抽奖结果标题"));
    EXPECT_TRUE(title()->text().isEmpty());
    // Checks the file itself to see that the key was written with an empty value.
    EXPECT_TRUE(folder.readFile("/peizhi.a").contains("cjjgbt=\r\n"));
}

// Each entry realigns the text at once, moves the check mark to itself alone and stores 0, 1 or 2.
// The order left, right, centre makes every step change the alignment, since centre is the created
// state.
TEST_F(ResultsWindowTest, AlignmentEntriesSetCheckAndStore) {
    ASSERT_NO_FATAL_FAILURE(open());
    struct Case {
        const char* entry;
        Qt::Alignment alignment;
        const char* stored;
    };
    const Case cases[] = {{"左对齐", Qt::AlignLeft, "0"},
                          {"右对齐", Qt::AlignRight, "2"},
                          {"居中", Qt::AlignHCenter, "1"}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(trigger(c.entry));
        EXPECT_EQ(blockAlignment(), c.alignment) << c.entry;
        EXPECT_EQ(checkedAlignment(), QStringList{QString::fromUtf8(c.entry)});
        EXPECT_EQ(config.read(keys::kResultsAlignment), QByteArray(c.stored));
    }
}

// A declined printer confirmation queues no job. A confirmed one sends the stored title, at 14
// points with a margin of 100.
TEST_F(ResultsWindowTest, PrintsTheTitleAndTheWholeResults) {
    ASSERT_NO_FATAL_FAILURE(store(keys::kResultsTitle, "年会抽奖结果"));
    const QByteArray results = resultsText(5);
    ASSERT_NO_FATAL_FAILURE(open(results));
    fakes.printer.confirm = false;
    ASSERT_NO_FATAL_FAILURE(trigger("打印抽奖结果"));
    EXPECT_TRUE(fakes.printer.jobs.isEmpty());

    fakes.printer.confirm = true;
    ASSERT_NO_FATAL_FAILURE(trigger("打印抽奖结果"));
    ASSERT_EQ(fakes.printer.jobs.size(), 1);
    EXPECT_EQ(fakes.printer.jobs[0].title, QStringLiteral("年会抽奖结果"));
    // The printout groups the winners by level under the time of printing.
    const QString body = fakes.printer.jobs[0].body;
    EXPECT_TRUE(body.startsWith(QStringLiteral("打印时间："))) << body.toStdString();
    // Each winner entry parsed from the five input lines must appear somewhere in the body,
    // whatever grouping the printout uses.
    for (const ResultsLog::WinnerLine& winner : ResultsLog::winnerLines(results))
        EXPECT_TRUE(body.contains(codec::toUnicode(winner.entry))) << body.toStdString();
    EXPECT_EQ(fakes.printer.jobs[0].fontPointSize, 14);
    EXPECT_EQ(fakes.printer.jobs[0].margin, 100);
}

TEST_F(ResultsWindowTest, ScrollsOneLineAtATimeUntilTheEnd) {
    // Two hundred lines make the text taller than the screen, so the scroll bar has room to move.
    ASSERT_NO_FATAL_FAILURE(open(resultsText(200)));
    auto* timer = control<QTimer>(*window, QStringLiteral("时钟1"));
    QScrollBar* bar = text()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    QTextDocument* document = text()->document();
    // One line's height is the layout height of the first paragraph. With the 35 px font it
    // exceeds 30 px, and each timer tick advances the bar by exactly this amount.
    const int line =
        qRound(document->documentLayout()->blockBoundingRect(document->firstBlock()).height());
    ASSERT_GT(line, 30) << "a 35-pixel font";

    // The timer is stopped and its timeout emitted by hand, so each tick can be counted exactly.
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(bar->value(), line);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(bar->value(), 2 * line);

    // The running timer drives it (faster ticks for the test).
    timer->start(1);
    // Waits until the running timer, restarted at 1 ms, has moved the bar past the two manual
    // ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > 2 * line; }, 2000));
    timer->stop();
    // It stops at the end and stays there.
    for (int tick = 0; tick < 1000 && bar->value() < bar->maximum(); ++tick)
        QMetaObject::invokeMethod(timer, "timeout");
    // The loop is capped at 1000 ticks, so a bar that never reaches its maximum fails instead of
    // hanging; one more tick must leave it at the maximum.
    EXPECT_EQ(bar->value(), bar->maximum());
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(bar->value(), bar->maximum());
    // The text ends with a line break, which leaves an empty last block, so the last winner is in
    // the block before it.
    const QTextBlock last = text()->document()->lastBlock().previous();
    EXPECT_EQ(last.text(), QStringLiteral("张三200  ------  一等奖"));
}

// The window must be active before the key is sent; F1 then closes it, as a double click does.
TEST_F(ResultsWindowTest, F1Closes) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(activate(*window));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_FALSE(window->isVisible());
}
