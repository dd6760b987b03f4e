/*
 * Drives the running program through ServiceTest's HTTP helpers, which post and get /api routes
 * with a token. The tests then check the show's DrawCycle, the main window, the console's blackout
 * and the remote panel. Each command answers with {"ok": ...}; on refusal it also carries the text
 * the show would have put in a box, and the fake dialogs confirm that nothing opened on the
 * laptop. Commands are refused during blackout and while any modal window of the program is open.
 * The panel lists executed commands, switches the service and renews its links.
 */
#include "console/ui/blackout.h"
#include "console/ui/console_controller.h"
#include "remote/ui/remote_panel.h"
#include "remote/ui/service_fixture.h"
#include "stage/ui/popup_menu.h"

#include <QAction>
#include <QDialog>
#include <QJsonArray>
#include <QPushButton>
#include <QTableWidget>

namespace {

// An empty cell gives an empty string, so a missing row or column fails the comparison instead of
// dereferencing null.
QString cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

TEST_F(ServiceTest, ARefusedCommandAnswersWithTheShowsTextAndNoBoxOpensOnTheLaptop) {
    ASSERT_NO_FATAL_FAILURE(start());
    const Reply refused = post(QStringLiteral("/api/toggle"), controlToken());
    // A refusal is still HTTP 200; the failure is in the JSON body.
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.json(), (QJsonObject{{QStringLiteral("ok"), false},
                                           {QStringLiteral("message"),
                                            QStringLiteral("您没有选择任何奖项，请选择！")}}));
    // The text that would have been shown comes back in "message", and no box is recorded.
    EXPECT_TRUE(dialogs().messages.isEmpty());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);

    const Reply unknown =
        post(QStringLiteral("/api/level"), controlToken(), R"({"level":"九等奖"})");
    EXPECT_FALSE(unknown.json().value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(unknown.json().value(QStringLiteral("message")).toString(),
              QStringLiteral("没有本奖项或本奖项已经抽取完毕！"));
}

TEST_F(ServiceTest, ADrawFromThePhoneRunsAsFromTheKeysAndIsListedInTheConsole) {
    ASSERT_NO_FATAL_FAILURE(start());
    const QJsonObject ok{{QStringLiteral("ok"), true}};
    EXPECT_EQ(post(QStringLiteral("/api/level"), controlToken(), R"({"level":"二等奖"})").json(),
              ok);
    EXPECT_EQ(post(QStringLiteral("/api/toggle"), controlToken()).json(), ok);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    EXPECT_TRUE(state().value(QStringLiteral("rolling")).toBool());
    EXPECT_TRUE(state().value(QStringLiteral("winners")).toArray().isEmpty());
    // Lets the roll run briefly before the second toggle stops it.
    QTest::qWait(30);
    EXPECT_TRUE(post(QStringLiteral("/api/toggle"), controlToken()).json()[u"ok"].toBool());
    EXPECT_NE(cycle().state(), DrawCycle::State::Rolling);

    const QJsonObject after = state();
    const QJsonArray winners = after.value(QStringLiteral("winners")).toArray();
    // Two winners are expected from this draw, and each must be in the results buffer followed by
    // the separator and the level.
    ASSERT_EQ(winners.size(), 2);
    for (const QJsonValue& winner : winners)
        EXPECT_TRUE(codec::toUnicode(program().engine().results().buffer())
                        .contains(winner.toString() + QStringLiteral("  ------  二等奖")));
    EXPECT_EQ(after.value(QStringLiteral("results")).toArray().size(), 2);

    // PageUp's "next level" goes up the list toward the special prize.
    EXPECT_TRUE(post(QStringLiteral("/api/next"), controlToken()).json()[u"ok"].toBool());
    EXPECT_EQ(program().window().levelSelector()->currentText(), QStringLiteral("一等奖"));

    QTableWidget* list = remote().panel().commandList();
    // Four commands were sent (level, toggle, toggle, next), listed newest first. Column 0 holds
    // the time, 1 the client address, 2 the command, and 3 its outcome.
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(cell(list, 3, 1), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(cell(list, 3, 2), QStringLiteral("选择奖项：二等奖"));
    EXPECT_EQ(cell(list, 2, 2), QStringLiteral("开始/停止"));
    EXPECT_EQ(cell(list, 0, 2), QStringLiteral("下一个奖项"));
    EXPECT_EQ(cell(list, 0, 3), QStringLiteral("已执行"));
    EXPECT_TRUE(QTime::fromString(cell(list, 0, 0), QStringLiteral("HH:mm:ss")).isValid());
}

TEST_F(ServiceTest, BlackoutFromThePhoneAndNoDrawWhileTheProjectorIsBlack) {
    ASSERT_NO_FATAL_FAILURE(start());
    post(QStringLiteral("/api/level"), controlToken(), R"({"level":"三等奖"})");
    EXPECT_TRUE(post(QStringLiteral("/api/blackout"), controlToken()).json()[u"ok"].toBool());
    EXPECT_TRUE(program().console().blackout().isActive());
    EXPECT_TRUE(state().value(QStringLiteral("blackout")).toBool());
    // While the projector is black, toggle is refused with a message and the cycle stays idle.
    const QJsonObject refused = post(QStringLiteral("/api/toggle"), controlToken()).json();
    EXPECT_FALSE(refused.value(QStringLiteral("ok")).toBool());
    EXPECT_FALSE(refused.value(QStringLiteral("message")).toString().isEmpty());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    // A second blackout command turns it off again, so the command toggles.
    post(QStringLiteral("/api/blackout"), controlToken());
    EXPECT_FALSE(program().console().blackout().isActive());
}

// A message box on the laptop waits for the operator: the phone must not act behind it.
TEST_F(ServiceTest, CommandsAreRefusedWhileADialogIsOpenOnTheLaptop) {
    ASSERT_NO_FATAL_FAILURE(start());
    post(QStringLiteral("/api/level"), controlToken(), R"({"level":"三等奖"})");
    QJsonObject duringBox;
    dialogs().onMessage = [&](const FakeDialogs::Message&) {
        // Runs inside the fake's callback, so this POST arrives while the laptop's box is open;
        // its reply is kept for checking afterwards.
        duringBox = post(QStringLiteral("/api/toggle"), controlToken()).json();
    };
    // With nothing yet drawn at this level, forfeit opens a message box, and that is the box the
    // phone's command meets.
    program().window().menu().forfeit->trigger(); // "当前奖项还没有人抽取！"
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_FALSE(duringBox.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(
        duringBox.value(QStringLiteral("message")).toString().contains(QStringLiteral("对话框")));
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);

    // Any modal window of the program counts (the results window, the password window).
    dialogs().onMessage = {};
    QDialog modal(&program().window());
    modal.setModal(true);
    modal.show();
    // A visible modal dialog parented on the main window also blocks commands; once it is hidden,
    // the same toggle starts rolling.
    EXPECT_FALSE(post(QStringLiteral("/api/toggle"), controlToken()).json()[u"ok"].toBool());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);
    modal.hide();
    EXPECT_TRUE(post(QStringLiteral("/api/toggle"), controlToken()).json()[u"ok"].toBool());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
}

TEST_F(ServiceTest, TheConsoleSwitchesTheServiceAndDisconnectingAllRenewsTheLinks) {
    ASSERT_NO_FATAL_FAILURE(start());
    RemotePanel& panel = remote().panel();
    remote().openAction()->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.switchButton()->isChecked());
    const QByteArray oldView = viewToken();
    // Disconnecting all keeps the service on but issues new tokens, so the old view token now gets
    // 401.
    panel.disconnectButton()->click();
    EXPECT_TRUE(remote().isOn());
    EXPECT_NE(viewToken(), oldView);
    EXPECT_EQ(get(QStringLiteral("/api/state"), oldView).status, 401);
    // The switch turns the service off and on again, and after that the current control token is
    // accepted.
    panel.switchButton()->click();
    EXPECT_FALSE(remote().isOn());
    EXPECT_FALSE(panel.switchButton()->isChecked());
    panel.switchButton()->click();
    EXPECT_TRUE(remote().isOn());
    EXPECT_EQ(get(QStringLiteral("/api/state"), controlToken()).status, 200);
}

} // namespace
