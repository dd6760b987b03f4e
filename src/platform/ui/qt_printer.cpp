#include "platform/ui/qt_printer.h"

#include "platform/ui/window_owner.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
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
    // Laid out on the printer: without this the layout uses the screen's resolution and the
    // text comes out a fraction of its size.
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(title + QLatin1Char('\n') + withPlainLineEnds(body));
    // The title line in bold.
    QTextCursor titleLine(document.firstBlock());
    titleLine.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    titleLine.mergeCharFormat(bold);

    // The page rectangle inside the margins, in printer pixels. A finite page height makes the
    // layout move any line that would cross a page edge onto the next page.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document.setPageSize(page.size());

    // The layout is built lazily; asking for the page count completes it.
    if (document.pageCount() < 1)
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
            const double top = layout->position().y() + line.y();
            const int linePage = int(top / page.height());
            for (; currentPage < linePage; ++currentPage)
                if (!printer.newPage())
                    return false;
            line.draw(&painter, layout->position() - QPointF(0, linePage * page.height()));
        }
    }
    return painter.end();
}
