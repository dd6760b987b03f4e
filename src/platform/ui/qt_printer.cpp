#include "platform/ui/qt_printer.h"

#include "platform/ui/window_owner.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Results texts use CR LF line ends; a QTextDocument wants plain "\n".
QString withPlainLineEnds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QtPrinter::QtPrinter(QWidget* dialogParent) : m_dialogParent(dialogParent) {}

void QtPrinter::useWindowOwner(WindowOwner* windows) {
    m_windows = windows;
}

QWidget* QtPrinter::dialogParent() const {
    return m_windows ? m_windows->owner() : m_dialogParent;
}

bool QtPrinter::printText(const QString& title, const QString& body, int fontPointSize,
                          int margin) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setWindowTitle(QStringLiteral("打印抽奖结果"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printDocument(printer, title, body, fontPointSize, margin);
}

namespace {

// The results as one document laid out on the printer: the title line in bold, then the body.
void fillDocument(QTextDocument& document, QPrinter& printer, const QFont& font,
                  const QString& title, const QString& body) {
    // Laid out on the printer: without this the layout uses the screen's resolution and the
    // text comes out a fraction of its size.
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(title + QLatin1Char('\n') + withPlainLineEnds(body));
    QTextCursor titleLine(document.firstBlock());
    titleLine.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    titleLine.mergeCharFormat(bold);
}

// "第 n / m 页" centred at the foot of the printable area.
void drawPageNumber(QPainter& painter, const QFont& font, const QRectF& printable, int page,
                    int pages) {
    painter.save();
    painter.setFont(font);
    const double height = QFontMetricsF(font, painter.device()).height();
    painter.drawText(QRectF(0, printable.height() - height, printable.width(), height),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("第 %1 / %2 页").arg(page + 1).arg(pages));
    painter.restore();
}

} // namespace

bool QtPrinter::printDocument(QPrinter& printer, const QString& title, const QString& body,
                              int fontPointSize, int margin, const QString& fontFamily) {
    const double marginMm = margin / 10.0;
    printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                           QPageLayout::Millimeter);
    QFont font = QApplication::font();
    if (!fontFamily.isEmpty())
        font.setFamilies({fontFamily});
    if (fontPointSize > 0)
        font.setPointSize(fontPointSize);
    QTextDocument document;
    fillDocument(document, printer, font, title, body);

    // The page rectangle inside the margins, in printer pixels, less room at its foot for the
    // page number. A finite page height makes the layout move any line that would cross a
    // page edge onto the next page.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF page(printable.width(),
                      printable.height() - QFontMetricsF(font, &printer).height() * 1.5);
    document.setPageSize(page);
    // The layout is built lazily; asking for the page count completes it.
    const int pages = document.pageCount();
    if (pages < 1)
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Line by line rather than through a clipped draw of the whole layout: a clipped line
    // stays in the page's content (a PDF shows it twice when its text is copied).
    int currentPage = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int linePage = int((layout->position().y() + line.y()) / page.height());
            for (; currentPage < linePage; ++currentPage) {
                drawPageNumber(painter, font, printable, currentPage, pages);
                if (!printer.newPage())
                    return false;
            }
            line.draw(&painter, layout->position() - QPointF(0, linePage * page.height()));
        }
    }
    for (; currentPage < pages; ++currentPage) {
        drawPageNumber(painter, font, printable, currentPage, pages);
        if (currentPage + 1 < pages && !printer.newPage())
            return false;
    }
    return painter.end();
}
