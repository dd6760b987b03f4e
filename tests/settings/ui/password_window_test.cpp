/*
 * Tests the password window that guards the settings panel. The window checks the typed password
 * against the value kept in the config file through PasswordStore, and emits
 * settingsPanelRequested and accepts on a match. It changes the password through two masked input
 * dialogs, and stores the new one as an argon2id hash. The fake services record each message and
 * input prompt and return queued answers. This lets the tests check a fresh install with no
 * password, the rejection of a wrong or mismatched password with the file left untouched, the
 * upgrade of an old encoded value, Chinese passwords, and the report of a failed write.
 */
#include "config/config_file.h"
#include "platform/text_codec.h"
#include "settings/password_store.h"
#include "settings/setting_text.h"
#include "settings/ui/password_window.h"
#include "support/fakes.h"
#include "support/gui/widgets.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Exact message texts the window must show; the tests compare them as whole strings.
const QString kWrongPassword = QStringLiteral("密码不正确！请重新输入。");
const QString kTypeOldFirst = QStringLiteral("请在密码框输入原始密码后再修改！");
const QString kNoPassword = QStringLiteral("您没有设置任何密码！");
const QString kSetDone = QStringLiteral("设置成功！请牢记您的密码！");
const QString kMismatch = QStringLiteral("两次输入的密码不一致！");

struct PasswordWindowTest : ::testing::Test {
    TempEventFolder folder;
    ConfigFile config{folder.path("/peizhi.a")};
    FakeServices fakes;
    std::unique_ptr<PasswordWindow> window;

    // Builds a new window each time, which destroys any previous one, so tests that call open()
    // twice start from an empty box.
    void open() {
        window = std::make_unique<PasswordWindow>(config, folder.folder(), fakes.services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QLineEdit* box() const { return control<QLineEdit>(*window, QStringLiteral("编辑框1")); }
    QPushButton* button(const char* name) const { return control<QPushButton>(*window, name); }
    // Types through real key events; characters outside Latin-1 go as key events with text,
    // as an input method delivers them.
    void type(const QString& text) {
        // Each character is sent with Key_unknown and its text, so non-Latin-1 characters reach
        // the box the way an input method would deliver them.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void clearBox() {
        box()->setFocus();
        // Ctrl+A selects everything, then Backspace deletes it, so the box is emptied with real
        // key events.
        QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box(), Qt::Key_Backspace);
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QByteArray stored() const { return config.read(keys::kPassword); }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : fakes.dialogs.messages)
            texts << m.text;
        return texts;
    }
    // Sets the password through PasswordStore, the same path the window uses, so the stored form
    // is the real hashed one.
    void setPassword(const QByteArray& password) {
        PasswordStore store(config);
        ASSERT_TRUE(store.store(password));
    }
};

} // namespace

TEST_F(PasswordWindowTest, IsTheDesignedSmallModalWindow) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("密码设置！"));
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->size(), QSize(380, 180));
    auto* label = control<QWidget>(*window, QStringLiteral("标签1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->geometry(), QRect(8, 24, 144, 32));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->geometry(), QRect(160, 24, 192, 32));
    EXPECT_EQ(box()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(button("按钮_登陆")->geometry(), QRect(85, 80, 80, 32));
    EXPECT_EQ(button("按钮_登陆")->text(), QStringLiteral("进入设置"));
    EXPECT_EQ(button("按钮_修改密码")->geometry(), QRect(209, 80, 80, 32));
    EXPECT_EQ(button("按钮_修改密码")->text(), QStringLiteral("修改密码"));
}

// With no password stored, an empty box logs in without a message. Logging in also creates the
// picture folder.
TEST_F(PasswordWindowTest, FreshInstallationLogsInWithEmptyBoxAndCreatesPictureFolder) {
    ASSERT_NO_FATAL_FAILURE(open());
    QSignalSpy panel(window.get(), &PasswordWindow::settingsPanelRequested);
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    EXPECT_EQ(panel.count(), 1);
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFileInfo(folder.path("/奖品图片")).isDir());
}

TEST_F(PasswordWindowTest, EnterInTheBoxLogsIn) {
    ASSERT_NO_FATAL_FAILURE(setPassword("abc"));
    ASSERT_NO_FATAL_FAILURE(open());
    QSignalSpy panel(window.get(), &PasswordWindow::settingsPanelRequested);
    type("abc");
    // Return in the box has the same effect as clicking the login button.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(panel.count(), 1);
}

TEST_F(PasswordWindowTest, ThreeLetterPasswordIsHashedAndCapitalsFail) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The same answer twice: the new password and its repeat. Both prompts are masked, start empty
    // and share a title.
    fakes.dialogs.inputAnswers = {QStringLiteral("abc"), QStringLiteral("abc")};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    ASSERT_EQ(fakes.dialogs.inputs.size(), 2);
    for (const auto& input : fakes.dialogs.inputs) {
        EXPECT_TRUE(input.masked);
        EXPECT_TRUE(input.initial.isEmpty());
        EXPECT_EQ(input.title, QStringLiteral("请输入密码"));
    }
    EXPECT_EQ(fakes.dialogs.inputs[0].prompt, QStringLiteral("请输入密码"));
    EXPECT_EQ(messageTexts(), QStringList{kSetDone});
    EXPECT_EQ(window->result(), QDialog::Accepted) << "a successful change closes the window";

    const QByteArray value = stored();
    // "$argon2id$" is the standard prefix of an Argon2id hash string. The value must not be the
    // plain text, must not decode back to it through the old text decoding, and must not appear in
    // the file as password=abc.
    EXPECT_TRUE(value.startsWith("$argon2id$")) << value.constData();
    EXPECT_NE(value, QByteArray("abc"));
    EXPECT_NE(DecodeSettingText(value), QByteArray("abc"));
    EXPECT_FALSE(folder.readFile("/peizhi.a").contains("password=abc"));

    fakes.dialogs.messages.clear();
    ASSERT_NO_FATAL_FAILURE(open());
    QSignalSpy panel(window.get(), &PasswordWindow::settingsPanelRequested);
    // Matching is case-sensitive: "ABC" is refused with one OK message, the window stays open, and
    // the typed text is kept.
    type("ABC");
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].text, kWrongPassword);
    EXPECT_EQ(fakes.dialogs.messages[0].style, msgbox::kOk);
    EXPECT_EQ(fakes.dialogs.messages[0].caption, QStringLiteral("信息："));
    EXPECT_EQ(panel.count(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box()->text(), QStringLiteral("ABC")) << "the typed text stays";

    clearBox();
    type("abc");
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    EXPECT_EQ(panel.count(), 1);
}

TEST_F(PasswordWindowTest, ChangingToEmptyWritesEmptyTextAndKeepsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(setPassword("abc"));
    ASSERT_NO_FATAL_FAILURE(open());
    type("abc");
    // Two empty answers set no password at all. The file then holds an empty value (password=
    // followed by CRLF), the window stays open, and an empty box logs in afterwards.
    fakes.dialogs.inputAnswers = {QString(), QString()};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    EXPECT_EQ(messageTexts(), QStringList{kNoPassword});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(folder.readFile("/peizhi.a").contains("password=\r\n"));
    EXPECT_TRUE(stored().isEmpty());

    QSignalSpy panel(window.get(), &PasswordWindow::settingsPanelRequested);
    clearBox();
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    EXPECT_EQ(panel.count(), 1);
}

TEST_F(PasswordWindowTest, WrongOldPasswordWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(setPassword("abc"));
    const QByteArray before = folder.readFile("/peizhi.a");
    ASSERT_NO_FATAL_FAILURE(open());
    // The old password in the box is wrong, so the window refuses before asking for a new one: no
    // input prompts appear and the file stays byte-identical.
    type("abd");
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    EXPECT_EQ(messageTexts(), QStringList{kTypeOldFirst});
    EXPECT_TRUE(fakes.dialogs.inputs.isEmpty());
    EXPECT_EQ(folder.readFile("/peizhi.a"), before);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PasswordWindowTest, DifferentRepeatChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(setPassword("abc"));
    const QByteArray before = folder.readFile("/peizhi.a");
    ASSERT_NO_FATAL_FAILURE(open());
    type("abc");
    // The two answers differ, so nothing is written and only the mismatch message appears.
    fakes.dialogs.inputAnswers = {QStringLiteral("new1"), QStringLiteral("new2")};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    EXPECT_EQ(messageTexts(), QStringList{kMismatch});
    EXPECT_EQ(folder.readFile("/peizhi.a"), before);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PasswordWindowTest, CancellingTheRepeatChangesNothingAndClaimsNothing) {
    ASSERT_NO_FATAL_FAILURE(setPassword("abc"));
    const QByteArray before = folder.readFile("/peizhi.a");
    ASSERT_NO_FATAL_FAILURE(open());
    type("abc");
    // Cancelling the repeat prompt leaves the file unchanged and shows no message, and the old
    // password still matches.
    fakes.dialogs.inputAnswers = {QStringLiteral("new1"), std::nullopt};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    EXPECT_EQ(fakes.dialogs.inputs.size(), 2);
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(folder.readFile("/peizhi.a"), before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(PasswordStore(config).matches("abc"));
}

TEST_F(PasswordWindowTest, CancellingTheNewPasswordStoresTheCurrentOneAfresh) {
    ASSERT_NO_FATAL_FAILURE(setPassword("abc"));
    const QByteArray before = stored();
    ASSERT_NO_FATAL_FAILURE(open());
    type("abc");
    // Cancelling the first prompt stores the current password again. The stored value changes (a
    // fresh salt, per the test's message) while "abc" still matches.
    fakes.dialogs.inputAnswers = {std::nullopt};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    EXPECT_EQ(fakes.dialogs.inputs.size(), 1);
    EXPECT_EQ(messageTexts(), QStringList{kSetDone});
    EXPECT_NE(stored(), before) << "hashed again with a fresh salt";
    EXPECT_TRUE(PasswordStore(config).matches("abc"));
}

TEST_F(PasswordWindowTest, OldEncodedPasswordLogsInAndIsUpgraded) {
    // A value in the old text encoding is accepted at login and then stored again as an argon2id
    // hash.
    ASSERT_TRUE(config.write(keys::kPassword, EncodeSettingText("xyz")));
    ASSERT_NO_FATAL_FAILURE(open());
    QSignalSpy panel(window.get(), &PasswordWindow::settingsPanelRequested);
    type("xyz");
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    EXPECT_EQ(panel.count(), 1);
    EXPECT_TRUE(stored().startsWith("$argon2id$"));
    EXPECT_TRUE(PasswordStore(config).matches("xyz"));
}

TEST_F(PasswordWindowTest, ChinesePasswordsWork) {
    ASSERT_NO_FATAL_FAILURE(open());
    fakes.dialogs.inputAnswers = {QStringLiteral("年会密码"), QStringLiteral("年会密码")};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    EXPECT_EQ(messageTexts(), QStringList{kSetDone});
    EXPECT_TRUE(PasswordStore(config).matches(codec::cp("年会密码")));

    ASSERT_NO_FATAL_FAILURE(open());
    QSignalSpy panel(window.get(), &PasswordWindow::settingsPanelRequested);
    // Only the first three characters are typed, so login fails. The box keeps them, so typing the
    // last character makes the full password and the second attempt succeeds.
    type(QStringLiteral("年会密"));
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    EXPECT_EQ(panel.count(), 0);
    type(QStringLiteral("码"));
    ASSERT_NO_FATAL_FAILURE(click("按钮_登陆"));
    EXPECT_EQ(panel.count(), 1);
}

TEST_F(PasswordWindowTest, UnwritablePasswordIsReportedNotClaimedAsSet) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The directory is created after the window opens, so the window is already up and only the
    // save of the new password fails. The message reports the failure and the window stays open.
    ASSERT_TRUE(QDir().mkpath(folder.path("/peizhi.a"))); // the file cannot be replaced
    fakes.dialogs.inputAnswers = {QStringLiteral("abc"), QStringLiteral("abc")};
    ASSERT_NO_FATAL_FAILURE(click("按钮_修改密码"));
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages[0].text.startsWith(QStringLiteral("密码未能保存！")));
    EXPECT_TRUE(window->isVisible());
}
