#include "results/ui/results_window.h"
#include "support/gui/commands_fixture.h"
#include "support/gui/widgets.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

// The results window copies the results anew at every opening: what was drawn or forfeited
// while it was closed shows the next time.
class ResultsViewTest : public CommandsTest {
  protected:
    // Opens the results window from the menu and returns the text it showed.
    QString shownResults() {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* results = qobject_cast<ResultsWindow*>(QApplication::activeModalWidget());
            if (!results) {
                ADD_FAILURE() << "no results window";
                return;
            }
            shown = control<QTextEdit>(*results, QStringLiteral("编辑框1"))->toPlainText();
            results->close();
        });
        EXPECT_NO_FATAL_FAILURE(trigger(&PopupMenu::viewResults));
        return shown;
    }
};

TEST_F(ResultsViewTest, EachOpeningShowsTheResultsAsTheyNowStand) {
    defineLevel(2, "一等奖", "1", "1");
    loadParticipants(5);
    EXPECT_EQ(shownResults(), QString());

    selectLevel("一等奖");
    const PickOutcome drawn = drawLevel("一等奖");
    ASSERT_EQ(drawn.winners.size(), 1);
    const QString winner = codec::toUnicode(drawn.winners[0].entry);
    EXPECT_EQ(shownResults(), winner + QStringLiteral("  ------  一等奖\n"));

    dialogs().inputAnswers.push_back(winner);
    ASSERT_NO_FATAL_FAILURE(trigger(&PopupMenu::forfeit));
    EXPECT_EQ(shownResults(), winner + QStringLiteral("  ------  一等奖\n（") + winner +
                                  QStringLiteral("---放弃领奖）\n"));
}
