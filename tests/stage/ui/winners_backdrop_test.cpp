// The winners label paints the window's background under its entries itself, band by band with
// the entries. What the screen shows must be what the window itself would paint: the right part
// of the picture where entries went away, and every control stacked beneath the label.
#include "stage/ui/winners_label.h"
#include "support/gui/window_fixture.h"

#include <QBuffer>
#include <QScreen>

namespace {

// A lossless picture whose pixels all differ from their neighbours', so a background copied
// from the wrong place or at the wrong scale shows.
QByteArray patternedPicture() {
    QImage image(1280, 720, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40 + (y / 256) * 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString manyEntries() {
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("欧阳修文 %1").arg(13800000000LL + i * 7919);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class WinnersBackdropTest : public WindowTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        window->resize(1280, 720);
        ASSERT_TRUE(window->setBackgroundPicture(patternedPicture()));
        winners()->setGeometry(0, 150, 1280, 560);
        winners()->setText(QString());
        winners()->show();
        settle();
    }

    WinnersLabel* winners() const { return static_cast<WinnersLabel*>(window->winnersLabel()); }

    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // What the window system shows: the window's backing store after the partial repaints.
    QImage onScreen() const {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Where the label's current entries are drawn, in the window's coordinates, with room for
    // their shadow.
    QRect entriesOnWindow() const {
        QRect cells;
        for (const QRect& cell : winners()->arrangement().cells)
            cells |= cell;
        return cells.translated(winners()->pos()).adjusted(-8, -8, 8, 8);
    }

    static int differingPixels(const QImage& a, const QImage& b, const QRect& skip) {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (!skip.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                    ++differing;
        return differing;
    }
};

TEST_F(WinnersBackdropTest, EntriesReplacedByFewerLeaveExactlyTheWindowsBackground) {
    const QImage bare = onScreen();
    winners()->showText(manyEntries());
    settle();
    const QImage rolling = onScreen();
    EXPECT_GT(differingPixels(rolling, bare, QRect()), 10000) << "the entries were not painted";

    winners()->showText(QStringLiteral("张三"));
    settle();
    const QImage after = onScreen();
    const QRect shortEntry = entriesOnWindow();
    ASSERT_FALSE(shortEntry.isEmpty());
    EXPECT_EQ(differingPixels(after, bare, shortEntry), 0);
    EXPECT_GT(differingPixels(after, bare, QRect()), 100) << "the short entry was not painted";
}

TEST_F(WinnersBackdropTest, AControlStackedBeneathTheLabelStaysVisible) {
    auto* beneath = new QWidget(window.get());
    beneath->setAutoFillBackground(true);
    QPalette palette = beneath->palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    beneath->setPalette(palette);
    beneath->setAttribute(Qt::WA_TransparentForMouseEvents); // not an obstacle to the entries
    beneath->setGeometry(20, 600, 120, 60);
    beneath->stackUnder(winners());
    beneath->show();
    settle();

    winners()->showText(manyEntries());
    settle();
    winners()->update(); // the whole label, as an expose would
    settle();
    const QImage shown = onScreen();
    const QRect probe = beneath->geometry().adjusted(10, 10, -10, -10);
    ASSERT_FALSE(probe.intersects(entriesOnWindow()));
    for (const QPoint& point : {probe.topLeft(), probe.center(), probe.bottomRight()})
        EXPECT_EQ(QColor(shown.pixel(point)), QColor(0, 200, 0)) << point.x() << "," << point.y();
}
