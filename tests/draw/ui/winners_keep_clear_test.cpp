// The winners never sit under the prize picture or its name, wherever the picture is, with any
// number of winners, in column and in row display, while rolling and when announced; the prize
// name sits with its picture.
#include "draw_fixture.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/winners_label.h"
#include "support/gui/test_pictures.h"

namespace {

struct Case {
    int perDraw;
    bool rowMode;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.perDraw << (c.rowMode ? " in a row" : " in a column");
}

// "13800000000 王小明" and so on: numbers and names of two or three characters.
QByteArray namedList(int count) {
    const QStringList names{QStringLiteral("王小明"), QStringLiteral("李娜"),
                            QStringLiteral("欧阳修文"), QStringLiteral("张伟")};
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += codec::fromUnicode(
            QStringLiteral("%1 %2\r\n").arg(13800000000LL + i * 7919).arg(names[i % names.size()]));
    return list;
}

} // namespace

class WinnersKeepClearTest : public DrawTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        const Case c = GetParam();
        const QByteArray perDraw = QByteArray::number(c.perDraw);
        writeEvent(namedList(300), {{"一等奖", "1000", perDraw.constData()}});
        ConfigFile config(f.folder.path(QStringLiteral("/peizhi.a")));
        config.write(keys::kRowMode, c.rowMode ? cp("真") : cp("假"));
        f.folder.writeFile(event_files::prizePicture(1), pictureBytes(540, 440, Qt::darkCyan));
        ASSERT_NO_FATAL_FAILURE(startProgram());
        // A projector of 1920 x 1080 with the controls where the layout puts them.
        window().setGeometry(0, 0, 1920, 1080);
        window().winnersLabel()->setGeometry(0, 340, 1920, window().winnersLabel()->height());
        window().congratsLabel()->resize(1920, window().congratsLabel()->height());
        ASSERT_NO_FATAL_FAILURE(chooseLevel(QStringLiteral("一等奖")));
        ASSERT_TRUE(picture()->isVisible());
        ASSERT_TRUE(name()->isVisible());
    }

    PrizePictureBox* picture() { return window().prizePicture(); }
    QWidget* name() { return window().prizeNameLabel(); }
    WinnersLabel* winners() { return static_cast<WinnersLabel*>(window().winnersLabel()); }

    // The prize name directly above its picture (or below it at the window's top edge), as wide
    // as the picture at least.
    void expectNameWithPicture() {
        const QRect pic = picture()->geometry();
        const QRect label = name()->geometry();
        EXPECT_EQ(label.left(), pic.left());
        EXPECT_TRUE(label.bottom() + 1 == pic.top() || label.top() == pic.bottom() + 1)
            << label.top() << " " << pic.top();
        EXPECT_GE(label.width(), pic.width());
    }

    // Every entry on screen, none meeting the picture or the name.
    void expectWinnersClear(int entries) {
        const winners_grid::Arrangement& grid = winners()->arrangement();
        ASSERT_EQ(grid.cells.size(), entries);
        const QRect screen = window().rect();
        for (const QRect& cell : grid.cells) {
            const QRect onWindow = cell.translated(winners()->pos());
            EXPECT_TRUE(screen.contains(onWindow)) << onWindow.x() << "," << onWindow.y();
            EXPECT_FALSE(onWindow.intersects(picture()->geometry()))
                << onWindow.x() << "," << onWindow.y();
            EXPECT_FALSE(onWindow.intersects(name()->geometry()))
                << onWindow.x() << "," << onWindow.y();
        }
    }

    void drawAndCheck() {
        const int n = GetParam().perDraw;
        ASSERT_NO_FATAL_FAILURE(pressSpace());
        ASSERT_TRUE(waitForRefreshes(3));
        {
            SCOPED_TRACE("rolling");
            expectWinnersClear(n);
        }
        ASSERT_NO_FATAL_FAILURE(pressSpace());
        ASSERT_NE(cycle().state(), DrawCycle::State::Rolling);
        SCOPED_TRACE("winners");
        expectWinnersClear(n);
        expectNameWithPicture();
        // No empty band between "恭喜：…" and the first line of winners.
        const QRect congrats = window().congratsLabel()->geometry();
        const QRect first = winners()->arrangement().cells.first().translated(winners()->pos());
        EXPECT_GE(first.top(), congrats.bottom());
        EXPECT_LE(first.top() - congrats.bottom(), first.height());
    }

    // Ctrl + the left button on the picture, moved by delta with real mouse events.
    void dragPicture(QPoint delta) {
        QWidget* box = picture();
        const QPoint pressGlobal = box->mapToGlobal(box->rect().center());
        QTest::mousePress(box, Qt::LeftButton, Qt::ControlModifier, box->rect().center());
        QTest::mouseMove(box, box->mapFromGlobal(pressGlobal + delta / 2));
        QTest::mouseMove(box, box->mapFromGlobal(pressGlobal + delta));
        QTest::mouseRelease(box, Qt::LeftButton, Qt::ControlModifier,
                            box->mapFromGlobal(pressGlobal + delta));
    }
};

TEST_P(WinnersKeepClearTest, TheNameSitsWithItsPictureAndNoWinnerMeetsEither) {
    expectNameWithPicture();
    drawAndCheck();
}

TEST_P(WinnersKeepClearTest, AfterThePictureIsDraggedIntoTheMiddleTheSameHolds) {
    const QPoint middle = window().rect().center() - picture()->rect().center();
    dragPicture(middle - picture()->pos());
    ASSERT_EQ(picture()->pos(), middle);
    expectNameWithPicture();
    drawAndCheck();
}

INSTANTIATE_TEST_SUITE_P(WinnersAndPicture, WinnersKeepClearTest,
                         ::testing::Values(Case{1, false}, Case{10, false}, Case{40, false},
                                           Case{50, false}, Case{1, true}, Case{10, true},
                                           Case{40, true}, Case{50, true}));
