#include "app/ui/draw_program.h"
#include "platform/event_files.h"
#include "platform/ui/qt_dialogs.h"
#include "stage/ui/draw_window.h"
#include "support/gui/dialog_script.h"
#include "support/gui/program_fixture.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real message boxes; the save dialog answers with a fixed path.
class SaveToDialogs : public QtDialogs {
  public:
    std::optional<QString> chooseSaveFile(const SaveFileRequest&) override { return path; }
    QString path;
};

} // namespace

// After an export the spreadsheet program never opens by itself over the draw window: the
// message says where the file went, and Enter leaves it closed.
TEST(ExportOfferByKeysTest, EnterLeavesTheExportedFileClosedAndTheOfferNamesIt) {
    ProgramFixture f;
    SaveToDialogs dialogs;
    dialogs.path = f.folder.path("\\导出.csv");
    f.useDialogs(dialogs);
    f.create();
    f.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window()));

    QStringList buttons;
    {
        DialogScript script({DialogScript::pressAfter(Qt::Key_Return, [&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("关闭"));
        })});
        f.window().menu().exportResults->trigger();
        ASSERT_EQ(script.texts.size(), 1);
        EXPECT_TRUE(script.texts[0].contains(dialogs.path)) << script.texts[0].toStdString();
    }
    EXPECT_TRUE(buttons.contains(QStringLiteral("打开(&O)")));
    EXPECT_TRUE(f.folder.exists("\\导出.csv"));
    EXPECT_TRUE(f.fakes.shell.opened.isEmpty());
}
