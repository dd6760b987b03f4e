/*
 * Drives the start window's open-event-folder and new-event buttons with queued fake dialog
 * answers, then checks the chosen folder, the recent list, the messages and the bytes written.
 * Answers of each kind (folders, files, messages) are used in the order the dialogs are asked.
 * DialogScript handles the real import dialog that the list step opens inside a click. Inputs are
 * UTF-8 with LF, and written files are compared as code-page bytes with CRLF line ends.
 */
#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "start_window_fixture.h"
#include "support/gui/dialog_script.h"
#include "support/line_breaks.h"
#include "support/zip_parts.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

// The import dialog of the list step, confirmed with its import button.
DialogScript::Step clickImport() {
    // ASSERT_NE returns only from this lambda, so a missing import button fails the test without a
    // click.
    return [](QWidget* dialog) {
        auto* import = dialog->findChild<QPushButton*>(QStringLiteral("importButton"));
        ASSERT_NE(import, nullptr);
        QTest::mouseClick(import, Qt::LeftButton);
    };
}

// A missing or unreadable file gives an empty array, so comparing it with the expected contents
// fails instead of throwing.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(StartWindowTest, OpenEventFolderTakesAFolderThatHoldsAnEvent) {
    const QString event = makeEvent("年会");
    const QString other = makeEvent("其他");
    StartWindow& window = open({other});
    dialogs.folderAnswers = {std::nullopt, event}; // cancelled once, then chosen
    QTest::mouseClick(button("按钮_打开活动文件夹"), Qt::LeftButton);
    EXPECT_FALSE(accepted());
    QTest::mouseClick(button("按钮_打开活动文件夹"), Qt::LeftButton);
    EXPECT_TRUE(accepted());
    EXPECT_EQ(window.chosenFolder(), event);
    // The chosen folder goes to the front of the recent list, ahead of the one passed to open().
    EXPECT_EQ(storedRecent(), QStringList({event, other}));
    // The folder dialog is asked once per click, including the cancelled one, each time with the
    // same caption.
    EXPECT_EQ(dialogs.folderCaptions, QStringList({"打开活动文件夹", "打开活动文件夹"}));
}

TEST_F(StartWindowTest, AFolderWithoutAnEventIsNotOpenedUnlessANewOneIsMadeThere) {
    const QString empty = makeEmptyFolder("空文件夹");
    events.writeFile("/名单.txt", "张三\n李四\n");
    StartWindow& window = open();
    dialogs.folderAnswers = {empty, empty};
    // Both clicks pick the same empty folder: the first No declines to make an event there, and
    // the second Yes agrees.
    dialogs.messageAnswers = {msgbox::Answer::No, msgbox::Answer::Yes};
    QTest::mouseClick(button("按钮_打开活动文件夹"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("没有抽奖活动")));
    EXPECT_EQ(dialogs.messages[0].style, msgbox::kYesNoQuestion);
    EXPECT_FALSE(accepted());
    // Nothing is written to the folder before the Yes.
    EXPECT_TRUE(QDir(empty).isEmpty());

    // Yes: the same folder becomes a new event, with the list asked for.
    dialogs.fileAnswers = {events.path("/名单.txt")};
    dialogs.messageAnswers.push_back(msgbox::Answer::Ok); // the import's report
    {
        // The script lives only inside this block because the import dialog opens and closes
        // within this one click.
        DialogScript script({clickImport()});
        QTest::mouseClick(button("按钮_打开活动文件夹"), Qt::LeftButton);
    }
    EXPECT_TRUE(accepted());
    EXPECT_EQ(window.chosenFolder(), empty);
    // The LF list from the input comes out as CRLF in the code page.
    EXPECT_EQ(readFile(empty + "/抽奖号码库.txt"), codec::cp("张三\r\n李四\r\n"));
}

TEST_F(StartWindowTest, NewEventWritesTheListAndTheSettingsInTheCodePageAndOpensIt) {
    const QString earlier = makeEvent("去年");
    const QString target = makeEmptyFolder("年会2026");
    events.writeFile("/员工名单.txt", "张三 13800000001\n李四 13800000002\n"); // UTF-8, LF
    StartWindow& window = open({earlier});
    dialogs.folderAnswers = {target};
    dialogs.fileAnswers = {events.path("/员工名单.txt")};
    dialogs.messageAnswers = {msgbox::Answer::Ok};
    {
        DialogScript script({clickImport()});
        QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton);
    }

    // Only one file dialog is asked for, and its filter offers workbooks as well as text files.
    ASSERT_EQ(dialogs.fileFilters.size(), 1);
    EXPECT_TRUE(dialogs.fileFilters[0].contains(QStringLiteral("*.xlsx")));
    ASSERT_EQ(dialogs.messages.size(), 1); // the import's report, confirmed
    // The report counts the two entries written.
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("写入条目：2")));
    ASSERT_TRUE(accepted());
    EXPECT_EQ(window.chosenFolder(), target);
    EXPECT_EQ(storedRecent(), QStringList({target, earlier}));

    EXPECT_EQ(readFile(target + "/抽奖号码库.txt"),
              codec::cp("张三 13800000001\r\n李四 13800000002\r\n"));
    const QByteArray settings = readFile(target + "/peizhi.a");
    // The settings file starts with the zbt section, followed by the first level's count key.
    EXPECT_TRUE(settings.startsWith(codec::cp("[zbt]\r\n特等奖人数=")));
    EXPECT_TRUE(onlyCrLf(settings));
    // The written defaults include a level whose name equals its key.
    EXPECT_TRUE(settings.contains(codec::cp("\r\n七等奖=七等奖\r\n")));
    // Reading the first level name back through ConfigFile gives the code-page bytes.
    EXPECT_EQ(ConfigFile(target + "/peizhi.a").read(keys::kLevelName[0]), codec::cp("特等奖"));
}

TEST_F(StartWindowTest, NewEventInAFolderWithAnEventOffersToOpenItUntouched) {
    const QString existing = makeEvent("已有活动");
    events.writeFile("/已有活动/peizhi.a", "[zbt]\r\nzbt=OLD\r\n");
    StartWindow& window = open();
    dialogs.folderAnswers = {existing, existing};
    // After the first No the window stays open; the Yes on the second click opens the existing
    // event as it is.
    dialogs.messageAnswers = {msgbox::Answer::No, msgbox::Answer::Yes};
    QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton);
    EXPECT_FALSE(accepted());
    QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton);
    EXPECT_TRUE(accepted());
    EXPECT_EQ(window.chosenFolder(), existing);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("已经有抽奖活动")));
    EXPECT_TRUE(dialogs.fileFilters.isEmpty()); // no list was asked for
    // The existing settings bytes are unchanged, so no default settings were written over them.
    EXPECT_EQ(readFile(existing + "/peizhi.a"), "[zbt]\r\nzbt=OLD\r\n");
}

TEST_F(StartWindowTest, ANewEventThatCannotBeMadeIsReportedAndTheWindowStays) {
    const QString target = makeEmptyFolder("新活动");
    events.writeFile("/空名单.txt", "\r\n\r\n");
    StartWindow& window = open();
    dialogs.folderAnswers = {target, target};
    // The first file dialog is cancelled; the second returns a list of blank lines only.
    dialogs.fileAnswers = {std::nullopt, events.path("/空名单.txt")};
    QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton); // list dialog cancelled
    // Cancelling the list step shows no message at all.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    {
        // An empty list offers nothing to import: the dialog can only be closed.
        DialogScript script({DialogScript::press(Qt::Key_Escape)});
        QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(accepted());
    // Both failed attempts leave the target folder empty.
    EXPECT_TRUE(QDir(target).isEmpty());
}

TEST_F(StartWindowTest, AWorkbookStartsAnEventThroughTheImportAndABinaryTextListIsRefused) {
    const QString target = makeEmptyFolder("年会");
    const QString workbook = events.path("/名单.xlsx");
    // Three inline-string rows, with the first name repeated in the third.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>张三</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>李四</t></is></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>张三</t></is></c></row>";
    ASSERT_TRUE(zip_parts::writeWorkbook(
        workbook, {{QStringLiteral("名单"), zip_parts::sheetXml(rows)}}, {}));
    // The same workbook renamed to .txt is no text list.
    ASSERT_TRUE(QFile::copy(workbook, events.path("/名单.txt")));
    StartWindow& window = open();
    dialogs.folderAnswers = {target, target};
    // First the workbook renamed to .txt is offered, then the real workbook.
    dialogs.fileAnswers = {events.path("/名单.txt"), workbook};
    QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("不是文本文件")))
        << dialogs.messages[0].text.toStdString();
    // The refused text list writes nothing to the target folder.
    EXPECT_TRUE(QDir(target).isEmpty());

    dialogs.messageAnswers = {msgbox::Answer::Ok};
    {
        DialogScript script({clickImport()});
        QTest::mouseClick(button("按钮_新建活动"), Qt::LeftButton);
    }
    ASSERT_TRUE(accepted());
    EXPECT_EQ(window.chosenFolder(), target);
    // A spreadsheet's repeated row is dropped by default, and the report says so.
    EXPECT_EQ(readFile(target + "/抽奖号码库.txt"), codec::cp("张三\r\n李四\r\n"));
    // messages[1] is the import report, because messages[0] is the earlier refusal.
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("只保留第一条")));
    EXPECT_EQ(ConfigFile(target + "/peizhi.a").read(keys::kLevelName[0]), codec::cp("特等奖"));
}
