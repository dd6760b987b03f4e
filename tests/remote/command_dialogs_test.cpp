/*
 * Checks CommandDialogs, which forwards dialogs to another dialogs object (FakeDialogs here).
 * While a Capture lives, plain message boxes are collected into its notices and answered Ok
 * without being shown, while warnings are still forwarded. isShowing is true only while a
 * forwarded dialog is open.
 */
#include "remote/command_dialogs.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandDialogs, ACaptureCollectsPlainNoticesAndShowsEveryOtherDialog) {
    FakeDialogs shown;
    CommandDialogs dialogs(shown);
    dialogs.messageBox(QStringLiteral("before"));
    {
        CommandDialogs::Capture capture(dialogs);
        EXPECT_EQ(dialogs.messageBox(QStringLiteral("本奖项抽取完毕")), msgbox::Answer::Ok);
        // A warning is for the operator: it is shown even during a command.
        shown.messageAnswers.push_back(msgbox::Answer::Ok);
        dialogs.messageBox(QStringLiteral("保存失败"), msgbox::kOkWarning, QStringLiteral("x"));
        EXPECT_EQ(capture.notices(), QStringList{QStringLiteral("本奖项抽取完毕")});
    }
    dialogs.messageBox(QStringLiteral("after"));
    ASSERT_EQ(shown.messages.size(), 3);
    EXPECT_EQ(shown.messages[0].text, QStringLiteral("before"));
    EXPECT_EQ(shown.messages[1].text, QStringLiteral("保存失败"));
    EXPECT_EQ(shown.messages[2].text, QStringLiteral("after"));
}

TEST(CommandDialogs, KnowsWhileOneOfItsDialogsIsOpen) {
    FakeDialogs shown;
    CommandDialogs dialogs(shown);
    std::vector<bool> openInside;
    // Runs while the fake's box is open, so it records isShowing from inside a dialog.
    shown.onMessage = [&](const FakeDialogs::Message&) {
        openInside.push_back(dialogs.isShowing());
    };
    EXPECT_FALSE(dialogs.isShowing());
    dialogs.messageBox(QStringLiteral("notice"));
    shown.inputAnswers.push_back(std::nullopt);
    QString value;
    EXPECT_FALSE(dialogs.inputBox(QStringLiteral("p"), QStringLiteral("t"), value));
    // A single entry: the callback fires for message boxes only, not for the input box.
    EXPECT_EQ(openInside, std::vector<bool>{true});
    EXPECT_FALSE(dialogs.isShowing());
}

} // namespace
