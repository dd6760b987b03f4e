/*
 * Runs the program on one screen and drives the operator's console opened by hand: its toggle,
 * menu bar, levels table, draw button, refusals, forfeits and status panel. Each test starts
 * through the fixture with fake dialogs, whose recorded messages and queued answers play the user.
 * The tests then compare the console's widgets with the show and the engine. Counts such as two
 * winners per draw of level 4 follow from the event the fixture writes.
 */
#include "console/ui/console_fixture.h"
#include "console/ui/status_panel.h"
#include "draw/results_log.h"

#include <QLabel>
#include <QMenuBar>

// One screen: the program starts as before, and "操作台" (Ctrl+K) opens the console as a
// normal window for rehearsals.
using ConsoleOnOneScreen = ConsoleTest;

TEST_F(ConsoleOnOneScreen, OneScreenStartsWithoutConsoleAndCtrlKOpensAndClosesIt) {
    ASSERT_NO_FATAL_FAILURE(start());
    // With one screen this leaves the console hidden.
    controller().openForSeveralScreens(); // what the program does at every start
    EXPECT_FALSE(console().isVisible());

    QTest::keyClick(&show(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(console().isVisible());
    EXPECT_TRUE(show().menu().console->isChecked());
    EXPECT_EQ(console().windowTitle(),
              QStringLiteral("Sortilo 操作台 — %1").arg(f.folder.folder().name()));
    // The console is a normal framed window, not a frameless one.
    EXPECT_FALSE(console().windowFlags().testFlag(Qt::FramelessWindowHint));

    ASSERT_TRUE(activate(console()));
    QTest::keyClick(&console(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(console().isVisible());
    EXPECT_FALSE(show().menu().console->isChecked());
}

TEST_F(ConsoleOnOneScreen, TheMenuBarHoldsThePopupMenusOwnActions) {
    ASSERT_NO_FATAL_FAILURE(start());
    QList<QAction*> found;
    // Walks the menu bar depth first, adding each action and then the actions of its submenu, so
    // nested menus are searched too.
    const std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& list) {
        for (QAction* action : list) {
            found << action;
            if (action->menu())
                collect(action->menu()->actions());
        }
    };
    collect(console().menuBar()->actions());
    const PopupMenu& m = show().menu();
    for (QAction* action :
         {m.prizeSettings, m.viewResults, m.exportResults, m.editMainTitle, m.editSubtitle,
          m.changeBackground, m.changeMusic, m.musicOff, m.winnersFont, m.importList, m.initialise,
          m.exit, m.windowed, m.fullScreen, m.console, m.forfeit})
        EXPECT_TRUE(found.contains(action)) << action->objectName().toStdString();

    // A command from the console runs what the show's menu runs.
    dialogs().inputAnswers.push_back(QStringLiteral("年会"));
    ASSERT_NO_FATAL_FAILURE(openConsole());
    m.editMainTitle->trigger();
    EXPECT_EQ(show().mainTitle()->text(), QStringLiteral("年会"));
}

TEST_F(ConsoleOnOneScreen, TheLevelsTableCountsDesignatedWinnersWithoutNamingThem) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Two designated winners for places 0 and 1 of level 2, the level with a quota of 2.
    program().prizeSettings().setDesignated(2, 0, codec::cp("贵宾甲"));
    program().prizeSettings().setDesignated(2, 1, codec::cp("贵宾乙"));
    ASSERT_NO_FATAL_FAILURE(openConsole());
    QTableWidget* table = console().levels();
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("一等奖"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("0 / 2"));
    EXPECT_EQ(cell(table, 1, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(table, 1, 3), QStringLiteral("2"));
    // Only a count of designated winners is shown; the loop below checks that no cell names them.
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("2 名"));
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            EXPECT_FALSE(cell(table, row, column).contains(QStringLiteral("贵宾")));

    // After the first winner only the last place's designated winner is still to come.
    clickLevel(2);
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    // One place is drawn, so one designated winner is still to come.
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("1 / 2"));
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("1 名"));
}

TEST_F(ConsoleOnOneScreen, AClickOnALevelChoosesItAsTheShowsSelectorDoes) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    // With one place drawn in level 3, the next winner is the second, so the engine reports 2.
    engine().state().setDrawnCount(3, 1);
    clickLevel(3);
    EXPECT_EQ(selectorText(), QStringLiteral("二等奖"));
    EXPECT_EQ(engine().state().nextWinnerNumber(), 2);
    EXPECT_EQ(show().prizeNameLabel()->text(), QStringLiteral("二等奖"));
    EXPECT_EQ(show().progressLabel()->text(), QStringLiteral("二等奖 已抽取1名"));
    EXPECT_EQ(console().progressLabel()->text(), QStringLiteral("二等奖 已抽取1名"));
    // Level 3 sits in row 2, and only the chosen row is bold.
    QTableWidgetItem* chosen = console().levels()->item(2, 0);
    EXPECT_TRUE(chosen->font().bold());
    EXPECT_FALSE(console().levels()->item(1, 0)->font().bold());
}

TEST_F(ConsoleOnOneScreen, TheBigButtonRunsTheDrawAndListsItsWinners) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    clickLevel(4);
    click(console().drawButton());
    EXPECT_EQ(cycle().state(), DrawCycle::State::Rolling);
    // While rolling, the button reads as a stop button and the show's own stop button is visible.
    EXPECT_EQ(console().drawButton()->text(), QStringLiteral("停止"));
    EXPECT_FALSE(show().stopButton()->isHidden());
    QTest::qWait(20);
    click(console().drawButton());
    EXPECT_EQ(console().drawButton()->text(), QStringLiteral("开始抽奖"));

    const QList<ResultsLog::WinnerLine> lines =
        ResultsLog::winnerLines(engine().results().buffer());
    ASSERT_EQ(lines.size(), 2);
    QListWidget* current = console().resultsPanel()->currentWinners();
    ASSERT_EQ(current->count(), 2);
    EXPECT_EQ(current->item(0)->text(), codec::toUnicode(lines[0].entry));
    EXPECT_EQ(current->item(1)->text(), codec::toUnicode(lines[1].entry));

    // The next draw lists only its own winners; every result stays in the table below.
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    EXPECT_EQ(current->count(), 2);
    QTableWidget* results = console().resultsPanel()->results();
    // Two draws of two give four rows, and the last one belongs to level 4.
    ASSERT_EQ(results->rowCount(), 4);
    EXPECT_EQ(cell(results, 3, 0), QStringLiteral("三等奖"));
    EXPECT_EQ(cell(results, 3, 1), QStringLiteral("4"));
}

TEST_F(ConsoleOnOneScreen, TheButtonIsRefusedWithTheSameMessagesAsTheShowsButton) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    // Pressed with no level chosen, both buttons give the same message and nothing starts.
    click(show().startButton()); // no level chosen
    click(console().drawButton());
    ASSERT_EQ(dialogs().messages.size(), 2);
    EXPECT_FALSE(dialogs().messages[0].text.isEmpty());
    EXPECT_EQ(dialogs().messages[1].text, dialogs().messages[0].text);
    EXPECT_EQ(cycle().state(), DrawCycle::State::Idle);

    // A complete level: the show's refusal, and nothing is drawn.
    clickLevel(1);
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    const int before = dialogs().messages.size();
    click(console().drawButton());
    ASSERT_EQ(dialogs().messages.size(), before + 1);
    EXPECT_TRUE(dialogs().messages.last().text.contains(QStringLiteral("完毕")))
        << dialogs().messages.last().text.toStdString();
    EXPECT_EQ(engine().state().drawnCount(1), 1);
}

TEST_F(ConsoleOnOneScreen, AForfeitOfASelectedResultIsConfirmedAndGivesThePlaceBack) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    clickLevel(2);
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    // Choosing level 3 shows that a forfeit still acts on the level of the selected result.
    clickLevel(3); // the show has moved on to another level
    QTableWidget* results = console().resultsPanel()->results();
    QPushButton* forfeit = console().resultsPanel()->forfeitButton();
    EXPECT_FALSE(forfeit->isEnabled());
    results->selectRow(0);
    const QString entry = cell(results, 0, 2);

    // Cancel: nothing changes.
    dialogs().messageAnswers.push_back(msgbox::Answer::Cancel);
    click(forfeit);
    ASSERT_EQ(dialogs().messages.size(), 1);
    EXPECT_EQ(dialogs().messages[0].style, msgbox::kOkCancel);
    EXPECT_TRUE(dialogs().messages[0].text.contains(entry));
    EXPECT_EQ(engine().state().drawnCount(2), 2);

    dialogs().messageAnswers.push_back(msgbox::Answer::Ok);
    click(forfeit);
    // Confirming asks for no typed text, drops level 2 from 2 drawn to 1 and returns the show to
    // that level.
    EXPECT_TRUE(dialogs().inputs.isEmpty()); // nothing to type
    EXPECT_EQ(engine().state().drawnCount(2), 1);
    EXPECT_EQ(selectorText(), QStringLiteral("一等奖"));
    EXPECT_EQ(show().progressLabel()->text(), QStringLiteral("一等奖 已抽取1名"));
    // The results file ends with the forfeited entry marked and a CRLF line end.
    EXPECT_TRUE(f.folder.readFile(event_files::results())
                    .endsWith(codec::cp("（") + codec::fromUnicode(entry) +
                              codec::cp("---放弃领奖）\r\n")));
    EXPECT_EQ(cell(results, 0, 3), QStringLiteral("放弃领奖"));
    results->selectRow(0);
    // A forfeited result cannot be forfeited again, so selecting it leaves the button disabled.
    EXPECT_FALSE(forfeit->isEnabled());

    // The freed place is drawn once more, and then the level is complete again.
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    // The freed place allows one more draw, which brings level 2 back to 2 of 2.
    EXPECT_EQ(engine().state().drawnCount(2), 2);
}

TEST_F(ConsoleOnOneScreen, StatusShowsThePoolAndTheLastWritesOfTheFiles) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openConsole());
    StatusPanel* status = console().status();
    EXPECT_EQ(status->poolLabel()->text(), QStringLiteral("名单：30 人"));
    EXPECT_EQ(status->encodingLabel()->text(), show().menu().poolOrigin->text());
    // Before any draw, the results file has not been written.
    EXPECT_TRUE(status->resultsLabel()->text().endsWith(QStringLiteral("尚未写入")));
    EXPECT_TRUE(status->spaceLabel()->text().startsWith(QStringLiteral("剩余空间")));
    EXPECT_FALSE(status->linksLabel()->text().isEmpty());

    clickLevel(3);
    ASSERT_NO_FATAL_FAILURE(drawWithConsoleButton());
    EXPECT_TRUE(status->resultsLabel()->text().endsWith(QStringLiteral("写入成功")))
        << status->resultsLabel()->text().toStdString();
    EXPECT_TRUE(status->recoveryLabel()->text().endsWith(QStringLiteral("写入成功")))
        << status->recoveryLabel()->text().toStdString();
    // A draw of level 3 takes two entries, leaving 28 of the 30 in the pool.
    EXPECT_EQ(status->poolLabel()->text(), QStringLiteral("名单：28 人"));
}
