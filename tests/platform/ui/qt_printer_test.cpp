#include "platform/ui/qt_printer.h"

#include <QHash>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// pdftotext reads WenQuanYi glyphs back as the characters they show.
const QString kReadableFont = QStringLiteral("WenQuanYi Zen Hei");

QString runPdftotext(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString resultLine(int i) {
    return QStringLiteral("第%1号 王小明%1 1380013%2  ------  二等奖")
        .arg(i)
        .arg(i, 4, 10, QLatin1Char('0'));
}

} // namespace

TEST(QtPrinter, LongResultsPrintAsReadablePagesWithTitle) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
    QString body;
    for (int i = 1; i <= 200; ++i)
        body += resultLine(i) + QStringLiteral("\r\n");
    const QString title = QStringLiteral("某某公司年会抽奖结果");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(QtPrinter::printDocument(printer, title, body, 14, 100, kReadableFont));

    const QString text = runPdftotext({pdf, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext produced nothing";
    // Pages are separated by form feeds; 200 lines at 14 points need several A4 pages.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_GT(pages.size(), 1);

    // Every line exactly once: a line at a page edge is neither lost nor printed on both pages.
    QHash<QString, int> lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]"))))
        ++lines[line.simplified()];
    EXPECT_EQ(lines.value(title), 1);
    for (int i = 1; i <= 200; ++i)
        EXPECT_EQ(lines.value(resultLine(i).simplified()), 1) << resultLine(i).toStdString();
    // The title comes first.
    EXPECT_TRUE(text.trimmed().startsWith(title));
    // Each page says which of how many it is (pdftotext drops the blanks between the
    // characters and the digits).
    const auto withoutBlanks = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    for (int page = 0; page < pages.size(); ++page) {
        const QString number = QStringLiteral("第 %1 / %2 页").arg(page + 1).arg(pages.size());
        EXPECT_TRUE(withoutBlanks(pages[page]).contains(withoutBlanks(number)))
            << number.toStdString();
    }
}

TEST(QtPrinter, TextHasItsPointSizeAndTheMarginIsTenMillimetres) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(QtPrinter::printDocument(printer, QStringLiteral("Title"),
                                         QStringLiteral("Winner  ------  Prize\r\n"), 14, 100,
                                         kReadableFont));

    // -bbox gives every word's box in points: <word xMin=".." yMin=".." xMax=".." yMax="..">.
    const QString boxes = runPdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Title</word>)re"));
    const QRegularExpressionMatch match = word.match(boxes);
    ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
    const double left = match.captured(1).toDouble();
    const double top = match.captured(2).toDouble();
    const double height = match.captured(3).toDouble() - top;
    const double tenMillimetres = 10 / 25.4 * 72;
    EXPECT_NEAR(left, tenMillimetres, 2.0);
    EXPECT_GE(top, tenMillimetres - 1.0);
    EXPECT_LT(top, tenMillimetres + 10.0);
    // A 14-point line box, not the sliver a screen-resolution layout would give.
    EXPECT_GT(height, 12.0);
    EXPECT_LT(height, 22.0);
}
