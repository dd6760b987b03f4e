/*
 * Drives the list import from the popup menu through its dialog, as the operator would. The event
 * folder holds a three-entry pool and a two-sheet staff workbook. Each run queues answers for the
 * file and message boxes, lets a timer act on the modal dialog, then checks the report, the list
 * file, the columns record and the reloaded pool. Cancelling, a read-only folder and a started
 * event must leave the list and pool unchanged, and a long background read must stop on cancel.
 */
#include "participants/ui/background_task.h"
#include "participants/ui/list_import_dialog.h"
#include "stage/ui/popup_menu.h"
#include "support/gui/commands_fixture.h"
#include "support/gui/widgets.h"
#include "support/read_only_folder.h"
#include "support/zip_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

// The texts of a list widget's items, in display order.
QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A staff workbook: a title row, a repeated person, a blank row, a second sheet.
bool writeStaffWorkbook(const QString& path) {
    // Sheet 员工 has titles on row 1, 郑伟 on rows 2 and 5 with the same phone but a different 工号, 李雷
    // written inline on row 4, and no row 3, which reads as blank. Each t="s" cell indexes the
    // shared strings passed last, in order.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>1001</v></c><c r=\"B2\" t=\"s\"><v>3</v></c>"
        "<c r=\"C2\"><v>13800000001</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>1002</v></c><c r=\"B4\" "
        "t=\"inlineStr\"><is><t>李雷</t></is></c>"
        "<c r=\"C4\"><v>13800000002</v></c></row>"
        "<row r=\"5\"><c r=\"A5\"><v>1003</v></c><c r=\"B5\" t=\"s\"><v>3</v></c>"
        "<c r=\"C5\"><v>13800000001</v></c></row>";
    // Sheet 嘉宾 has two names and no titles row.
    const QByteArray guests =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>嘉宾甲</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>嘉宾乙</t></is></c></row>";
    return zip_parts::writeWorkbook(path,
                                    {{QStringLiteral("员工"), zip_parts::sheetXml(rows)},
                                     {QStringLiteral("嘉宾"), zip_parts::sheetXml(guests)}},
                                    {"<t>工号</t>", "<t>姓名</t>", "<t>电话</t>", "<t>郑伟</t>"});
}

} // namespace

class ListImportTest : public CommandsTest {
  protected:
    // The pool starts with three entries, the first being 员工1, so it shows whether an import
    // replaced it.
    void SetUp() override {
        CommandsTest::SetUp();
        loadParticipants(3);
        ASSERT_TRUE(writeStaffWorkbook(workbook));
    }

    // Runs the menu entry with the dialog driven by drive, as the operator drives it.
    void importDriving(const std::function<void(ListImportDialog&)>& drive) {
        // The file dialog's answer is the workbook, so the menu entry goes straight on to the
        // import dialog.
        dialogs().fileAnswers.push_back(workbook);
        bool driven = false;
        // trigger blocks in the dialog's modal loop, and a zero timer runs there once the dialog
        // is up. An ASSERT failure inside only leaves the lambda, so driven records whether drive
        // ran at all.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ListImportDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(activate(*dialog));
            drive(*dialog);
            driven = true;
            // If drive neither imported nor cancelled, the dialog is closed so that trigger can
            // return.
            if (dialog->isVisible())
                dialog->reject();
        });
        trigger(&PopupMenu::importList);
        EXPECT_TRUE(driven);
    }

    // Ticks or clears a column in the list with a click and the space key.
    // Ticks a check box with a click on its box, as the operator does.
    static void click(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }

    static void toggleColumn(QListWidget* columns, int row) {
        // The click makes the row current, so the space key acts on that item's check.
        const QRect place = columns->visualItemRect(columns->item(row));
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        QTest::keyClick(columns, Qt::Key_Space);
    }

    // The workbook sits in the event folder and is written again by SetUp for each test.
    QString workbook = f.folder.path(QStringLiteral("/员工.xlsx"));
};

TEST_F(ListImportTest, ColumnsChosenInTheDialogBecomeTheListAndThePoolIsReloaded) {
    dialogs().messageAnswers.push_back(msgbox::Answer::Ok); // the report: go ahead
    importDriving([](ListImportDialog& dialog) {
        auto* header = control<QCheckBox>(dialog, "headerCheck");
        auto* columns = control<QListWidget>(dialog, "columnList");
        auto* preview = control<QListWidget>(dialog, "entryPreview");
        EXPECT_TRUE(header->isChecked()); // "姓名" and "电话" read as column titles
        // The names are chosen at first.
        EXPECT_EQ(itemTexts(preview), (QStringList{"郑伟", "李雷", "郑伟"}));
        toggleColumn(columns, 0); // 工号 too
        // A column added later joins the entry in the list's order, so 工号 comes before the name.
        EXPECT_EQ(itemTexts(preview).value(0), QStringLiteral("1001 郑伟"));
        toggleColumn(columns, 0); // no 工号 after all
        toggleColumn(columns, 2); // 电话
        EXPECT_EQ(itemTexts(preview).value(0), QStringLiteral("郑伟 13800000001"));
        // columnUp moves the current column, 电话, above 姓名, so the phone comes first in every
        // entry.
        QTest::mouseClick(control<QPushButton>(dialog, "columnUp"), Qt::LeftButton);
        EXPECT_EQ(itemTexts(preview),
                  (QStringList{"13800000001 郑伟", "13800000002 李雷", "13800000001 郑伟"}));
        click(header);
        // With no title row, the titles become the first entry.
        EXPECT_EQ(itemTexts(preview).value(0), QStringLiteral("电话 姓名"));
        click(header);
        // From a spreadsheet, a repeated row is one person twice: dropped unless kept.
        EXPECT_TRUE(control<QCheckBox>(dialog, "uniqueCheck")->isChecked());
        // Clearing uniqueCheck keeps both 郑伟 rows, so three entries are written.
        click(control<QCheckBox>(dialog, "uniqueCheck"));
        QTest::mouseClick(control<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    });

    // The report comes first, and at least one message follows it after the write.
    ASSERT_GE(dialogs().messages.size(), 2);
    const QString report = dialogs().messages[0].text;
    // Four rows follow the titles, sheet rows 2 to 5, and row 3 among them is blank.
    for (const char* part : {"使用的列：电话 + 姓名", "读取行数：4", "写入条目：3", "跳过空行：1",
                             "13800000001 郑伟 ×2（第 2、5 行）"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n"
                                                              << report.toStdString();
    // The report is an OK/Cancel box, so the write waits on the operator's answer.
    EXPECT_EQ(dialogs().messages[0].style, msgbox::kOkCancel);
    EXPECT_EQ(f.folder.readFile(event_files::participantList()),
              codec::cp("13800000001 郑伟\r\n13800000002 李雷\r\n13800000001 郑伟\r\n"));
    EXPECT_TRUE(f.folder.exists(event_files::importedColumns()));
    // The pool is reloaded from the new list, and the window's count label follows it.
    EXPECT_EQ(engine().pool().count(), 3);
    EXPECT_EQ(engine().pool().entryAt(1), codec::cp("13800000002 李雷"));
    EXPECT_EQ(window().progressLabel()->text(), QStringLiteral("参与名单 3 条"));
}

TEST_F(ListImportTest, AnotherSheetWithRepeatsDroppedByDefault) {
    dialogs().messageAnswers.push_back(msgbox::Answer::Ok);
    importDriving([](ListImportDialog& dialog) {
        auto* sheet = control<QComboBox>(dialog, "sheetChoice");
        // The sheet choice is shown because the workbook has more than one sheet.
        EXPECT_TRUE(sheet->isVisible());
        sheet->setFocus();
        QTest::keyClick(sheet, Qt::Key_Down); // the second sheet
        EXPECT_EQ(sheet->currentText(), QStringLiteral("嘉宾"));
        // The guests' first row is not taken as titles.
        EXPECT_FALSE(control<QCheckBox>(dialog, "headerCheck")->isChecked());
        EXPECT_EQ(itemTexts(control<QListWidget>(dialog, "entryPreview")),
                  (QStringList{"嘉宾甲", "嘉宾乙"}));
        QTest::mouseClick(control<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    });
    // Both guests are written, and the staff sheet plays no part.
    EXPECT_EQ(f.folder.readFile(event_files::participantList()), codec::cp("嘉宾甲\r\n嘉宾乙\r\n"));
    EXPECT_EQ(engine().pool().count(), 2);
}

TEST_F(ListImportTest, RepeatedRowsOfASpreadsheetAreDroppedByDefaultAndTheReportSaysSo) {
    dialogs().messageAnswers.push_back(msgbox::Answer::Ok);
    importDriving([](ListImportDialog& dialog) {
        // Importing with every default: the names column, the title row, and repeats dropped.
        QTest::mouseClick(control<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    });
    ASSERT_GE(dialogs().messages.size(), 1);
    EXPECT_TRUE(dialogs().messages[0].text.contains(QStringLiteral("只保留第一条")))
        << dialogs().messages[0].text.toStdString();
    // 郑伟 from row 5 is dropped, which leaves two entries.
    EXPECT_EQ(f.folder.readFile(event_files::participantList()), codec::cp("郑伟\r\n李雷\r\n"));
    EXPECT_EQ(engine().pool().count(), 2);
}

// A sheet with a merged title and a note above the column titles, and a filter that hides a
// person who may not win.
TEST_F(ListImportTest, TheTitlesRowIsFoundOrChosenAndFilteredRowsAreSkipped) {
    // Row 5 carries hidden="1" and lies inside the filter range A3:B6 given below, so it counts as
    // filtered out.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>2026年度员工名单</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>制表：人力资源部</t></is></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>工号</t></is></c>"
        "<c r=\"B3\" t=\"inlineStr\"><is><t>姓名</t></is></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>1001</v></c>"
        "<c r=\"B4\" t=\"inlineStr\"><is><t>郑伟</t></is></c></row>"
        "<row r=\"5\" hidden=\"1\"><c r=\"A5\"><v>1002</v></c>"
        "<c r=\"B5\" t=\"inlineStr\"><is><t>李雷</t></is></c></row>"
        "<row r=\"6\"><c r=\"A6\"><v>1003</v></c>"
        "<c r=\"B6\" t=\"inlineStr\"><is><t>王五</t></is></c></row>";
    // Placed after the sheet data: the filter over the titles and people, and the title merged
    // across A1:B1.
    const QByteArray after = "<autoFilter ref=\"A3:B6\"/><mergeCells count=\"1\">"
                             "<mergeCell ref=\"A1:B1\"/></mergeCells>";
    ASSERT_TRUE(zip_parts::writeWorkbook(
        workbook, {{QStringLiteral("名单"), zip_parts::sheetXml(rows, after)}}));
    dialogs().messageAnswers.push_back(msgbox::Answer::Ok);
    importDriving([](ListImportDialog& dialog) {
        auto* header = control<QCheckBox>(dialog, "headerCheck");
        auto* titlesRow = control<QSpinBox>(dialog, "titlesRowChoice");
        auto* skipHidden = control<QCheckBox>(dialog, "skipHiddenCheck");
        auto* preview = control<QListWidget>(dialog, "entryPreview");
        EXPECT_TRUE(header->isChecked());
        // The spin box shows sheet rows counted from 1.
        EXPECT_EQ(titlesRow->value(), 3); // below the title and the note
        EXPECT_TRUE(skipHidden->isVisible());
        EXPECT_TRUE(skipHidden->isChecked()); // a filter hides a row
        EXPECT_EQ(itemTexts(preview), (QStringList{"郑伟", "王五"}));
        // Clearing skipHidden brings 李雷 back into the preview.
        click(skipHidden);
        EXPECT_EQ(itemTexts(preview), (QStringList{"郑伟", "李雷", "王五"}));
        titlesRow->setFocus();
        QTest::keyClick(titlesRow, Qt::Key_Up); // the organiser takes row 4 as the titles
        // Row 4's 郑伟 now serves as titles, so the entries start with 李雷, with the hidden row still
        // included.
        EXPECT_EQ(itemTexts(preview), (QStringList{"李雷", "王五"}));
        QTest::keyClick(titlesRow, Qt::Key_Down);
        // Back to row 3, and skipping hidden rows again before importing.
        click(skipHidden);
        QTest::mouseClick(control<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    });
    ASSERT_GE(dialogs().messages.size(), 1);
    const QString report = dialogs().messages[0].text;
    // The report counts sheet rows from 1 and says how many of the hidden rows a filter hid.
    for (const char* part : {"标题行：第 3 行", "标题行之上跳过的行：第 1–2 行",
                             "隐藏的行：1 行（第 5 行，其中 1 行被筛选隐藏），已跳过"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n"
                                                              << report.toStdString();
    EXPECT_EQ(f.folder.readFile(event_files::participantList()), codec::cp("郑伟\r\n王五\r\n"));
}

TEST_F(ListImportTest, CancellingTheDialogOrTheReportChangesNothing) {
    const QByteArray list = f.folder.readFile(event_files::participantList());
    importDriving([](ListImportDialog& dialog) {
        // Cancelling the dialog shows no report.
        QTest::mouseClick(control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    });
    // The second import reaches the report and cancels there.
    dialogs().messageAnswers.push_back(msgbox::Answer::Cancel);
    importDriving([](ListImportDialog& dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs().messages.size(), 1); // the report, cancelled
    EXPECT_EQ(f.folder.readFile(event_files::participantList()), list);
    // No columns record appears, since nothing was written.
    EXPECT_FALSE(f.folder.exists(event_files::importedColumns()));
    EXPECT_EQ(engine().pool().count(), 3);
}

TEST_F(ListImportTest, AFailedWriteIsReportedAndThePoolStaysAsItWas) {
    const QByteArray list = f.folder.readFile(event_files::participantList());
    // The folder is made read-only after the fixture has written its list.
    ReadOnlyFolder readOnly(f.folder.dir());
    if (!readOnly.active())
        GTEST_SKIP() << "the file system cannot make a folder read-only";
    dialogs().messageAnswers.push_back(msgbox::Answer::Ok); // the report: go ahead
    importDriving([](ListImportDialog& dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    });
    // First the report, then the failure message with its reason.
    ASSERT_EQ(dialogs().messages.size(), 2);
    EXPECT_TRUE(dialogs().messages[1].text.startsWith(QStringLiteral("参与名单未能写入")));
    EXPECT_EQ(f.folder.readFile(event_files::participantList()), list);
    EXPECT_EQ(engine().pool().count(), 3);
    // The first entry is still the fixture's, so the pool was not reloaded.
    EXPECT_EQ(engine().pool().entryAt(0), codec::cp("员工1"));
}

TEST_F(ListImportTest, AStartedEventIsRefusedBeforeAFileIsChosen) {
    // Saved progress marks the event as started.
    f.folder.writeFile(event_files::progress(), codec::cp("员工1\r\n"));
    trigger(&PopupMenu::importList);
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_TRUE(dialogs().messages[0].text.contains(QStringLiteral("请先进行“软件初始化”")));
    // No file filters were asked for, so the file dialog never opened.
    EXPECT_TRUE(dialogs().fileFilters.isEmpty());
}

TEST_F(ListImportTest, ALongReadShowsItsProgressAndStopsOnCancel) {
    std::atomic<bool> stoppedByCancel{false};
    // After 100 ms the progress dialog is the modal widget, and clicking its push button cancels
    // the read.
    QTimer::singleShot(100, [] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->objectName(), QStringLiteral("importProgress"));
        QPushButton* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    // The task reports values from 0 to 99 over up to 1000 steps of 10 ms, about ten seconds, and
    // stops early once cancelled.
    background_task::run(&window(), QStringLiteral("正在读取…"), [&](const ReadControl& control) {
        for (int i = 0; i < 1000 && !control.cancelled(); ++i) {
            control.report(i / 10);
            QThread::msleep(10);
        }
        stoppedByCancel = control.cancelled();
    });
    // run has returned, and the task ended because it saw the cancel.
    EXPECT_TRUE(stoppedByCancel);
}
