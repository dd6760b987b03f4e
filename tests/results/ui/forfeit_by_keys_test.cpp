/*
 * Drives the forfeit menu action through the real Qt input and message boxes, with DialogScript
 * typing and pressing keys into each dialog as it appears. Level 2 gets a quota of three drawn one
 * at a time, and one winner is drawn directly on the engine. A typed name that never won must
 * leave the results buffer and the drawn count untouched. The winner's exact entry must append a
 * forfeit line and bring the count back to zero.
 */
#include "app/ui/draw_program.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/results_log.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "platform/ui/qt_dialogs.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "support/gui/dialog_script.h"
#include "support/gui/program_fixture.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

// "当前某中奖人放弃" typed into the real input box: a name that never won is refused and
// nothing is written; the real winner's name is recorded.
TEST(ForfeitByKeysTest, ATypedNameThatNeverWonIsRefusedAndTheWinnerIsAccepted) {
    ProgramFixture f;
    f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 10));
    QtDialogs dialogs;
    f.useDialogs(dialogs);
    DrawProgram& program = f.create();
    f.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window()));
    PrizeSettings& settings = program.prizeSettings();
    settings.setLevelField(2, PrizeSettings::LevelField::Name, codec::cp("一等奖"));
    settings.setLevelField(2, PrizeSettings::LevelField::Quota, "3");
    settings.setLevelField(2, PrizeSettings::LevelField::PerDraw, "1");
    DrawEngine& engine = program.engine();
    engine.loadPool(f.folder.path(event_files::participantList()));
    // The selector text and the engine's selected level are set separately here; the draw below
    // runs on the engine alone.
    f.window().levelSelector()->setEditText(QStringLiteral("一等奖"));
    engine.selectLevel(codec::cp("一等奖"));
    ASSERT_TRUE(engine.startChecks(codec::cp("一等奖")).ok());
    ASSERT_EQ(engine.pickWinners(codec::cp("一等奖")).winners.size(), 1);
    const QByteArray afterDraw = engine.results().buffer();
    // The winner's full entry as the log recorded it, decoded from the code page; typed back
    // later, it is the text expected to be accepted.
    const QString winner = codec::toUnicode(ResultsLog::winnerLines(afterDraw).value(0).entry);

    {
        DialogScript script(
            {DialogScript::type(QStringLiteral("王小明")), DialogScript::press(Qt::Key_Return)});
        f.window().menu().forfeit->trigger();
        // Two dialogs appear in turn, the input box and then the refusal, which the Return press
        // dismisses.
        ASSERT_EQ(script.texts.size(), 2);
        EXPECT_TRUE(script.texts[1].contains(QStringLiteral("王小明")));
        EXPECT_TRUE(script.texts[1].contains(QStringLiteral("没有记录放弃")));
    }
    EXPECT_EQ(engine.results().buffer(), afterDraw);
    EXPECT_EQ(engine.state().drawnCount(2), 1);

    {
        // No refusal is expected this time, so typing the entry is the only scripted step.
        DialogScript script({DialogScript::type(winner)});
        f.window().menu().forfeit->trigger();
    }
    // The appended line wraps the exact entry in full-width parentheses with the marker and CRLF,
    // all in code-page bytes.
    EXPECT_TRUE(engine.results().buffer().endsWith(codec::cp("（") + codec::fromUnicode(winner) +
                                                   codec::cp("---放弃领奖）\r\n")));
    EXPECT_EQ(engine.state().drawnCount(2), 0);
}
