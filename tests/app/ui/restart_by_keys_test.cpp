#include "lifecycle_fixture.h"
#include "platform/ui/qt_dialogs.h"
#include "support/gui/dialog_script.h"

#include <QDir>
#include <QTest>

// "否" at the resume question answered with the keyboard in the real dialogs: a running event
// is never restarted by one key.
class RestartByKeysTest : public LifecycleTest {
  protected:
    void SetUp() override {
        writeList({"甲", "乙", "丙", "丁"});
        f.folder.writeFile("\\进度.txt", codec::cp("丙\r\n丁\r\n"));
        f.folder.writeFile("\\抽奖结果.txt",
                           codec::cp("甲  ------  特等奖\r\n乙  ------  一等奖\r\n"));
        writeConfig({"[jindu]", "计数1=1", "计数2=1"});
        f.useDialogs(dialogs);
    }

    QStringList keptResults() const {
        QStringList kept = QDir(f.folder.dir()).entryList({QStringLiteral("抽奖结果-*.txt")});
        return kept;
    }

    QtDialogs dialogs;
};

TEST_F(RestartByKeysTest, EnterAtTheSecondQuestionReturnsToTheFirst) {
    DialogScript script({DialogScript::press(Qt::Key_N), DialogScript::press(Qt::Key_Return),
                         DialogScript::press(Qt::Key_Y)});
    ASSERT_TRUE(start());

    ASSERT_EQ(script.texts.size(), 3);
    EXPECT_TRUE(script.texts[0].contains(QStringLiteral("是否继续上次抽奖")));
    EXPECT_TRUE(script.texts[1].startsWith(
        QStringLiteral("将从完整名单重新开始：已有 2 名中奖者，结果另存为 抽奖结果-")))
        << script.texts[1].toStdString();
    EXPECT_TRUE(script.texts[1].endsWith(QStringLiteral(".txt。确定吗？")));
    EXPECT_EQ(script.texts[2], script.texts[0]);
    // Resumed: the winners stay out of the pool and keep their counts.
    EXPECT_EQ(pool(), QStringList({"丙", "丁"}));
    EXPECT_EQ(engine().state().drawnCount(1), 1);
    EXPECT_TRUE(keptResults().isEmpty());
}

TEST_F(RestartByKeysTest, ConfirmedRestartKeepsTheResultsAndSaysWhere) {
    const QByteArray results = f.folder.readFile("\\抽奖结果.txt");
    // The operator reads the question before answering: the copy still goes to the file it
    // named, not to one named after the moment of the answer.
    const auto readForAWhile = [](QWidget*) { QTest::qWait(1100); };
    DialogScript script({DialogScript::press(Qt::Key_N),
                         DialogScript::pressAfter(Qt::Key_Y, readForAWhile),
                         DialogScript::press(Qt::Key_Return)});
    ASSERT_TRUE(start());

    ASSERT_EQ(script.texts.size(), 3);
    const QStringList kept = keptResults();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(script.texts[1].contains(kept[0])) << script.texts[1].toStdString();
    EXPECT_TRUE(script.texts[2].contains(f.folder.path("\\" + kept[0])))
        << script.texts[2].toStdString();
    EXPECT_EQ(f.folder.readFile("\\" + kept[0]), results);
    EXPECT_EQ(pool(), QStringList({"甲", "乙", "丙", "丁"}));
}
