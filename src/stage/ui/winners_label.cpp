#include "stage/ui/winners_label.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

WinnersLabel::WinnersLabel(QWidget* parent) : TransparentLabel(parent) {}

QRect WinnersLabel::drawingArea() const {
    QRect area = contentsRect();
    const QWidget* window = parentWidget();
    if (!window)
        return area;
    const int bottom = window->height() - int(window->height() * kBottomBand);
    const int side = int(window->width() * kSideMargin);
    const QRect onWindow(QPoint(side, 0) - pos(), QSize(window->width() - 2 * side, bottom));
    const QRect visible = area.intersected(onWindow);
    // A label placed entirely in the bottom band keeps its own rectangle.
    return visible.isEmpty() ? area : visible;
}

const winners_grid::Arrangement& WinnersLabel::arrangement() const {
    const QRect area = drawingArea();
    if (text() != m_arrangedText || area != m_arrangedArea || font() != m_arrangedFont) {
        bool rowMode = false;
        m_entries = winners_grid::splitEntries(text(), &rowMode);
        m_arrangement = winners_grid::arrange(m_entries, rowMode, area, font());
        m_arrangedText = text();
        m_arrangedArea = area;
        m_arrangedFont = font();
    }
    return m_arrangement;
}

void WinnersLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty() || !pixmap().isNull() || movie()) {
        TransparentLabel::paintEvent(event);
        return;
    }
    const winners_grid::Arrangement& grid = arrangement();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(grid.font);
    const int shadowOffset = std::clamp(QFontInfo(grid.font).pixelSize() / 24, 1, 4);
    const QColor colour = textColour(this);
    const QRect dirty = event->rect();
    for (qsizetype i = 0; i < grid.cells.size(); ++i) {
        const QRect& cell = grid.cells[i];
        if (!cell.adjusted(0, 0, shadowOffset, shadowOffset).intersects(dirty))
            continue;
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        if (shadow()) {
            painter.setPen(QColor(0, 0, 0, 150));
            painter.drawText(cell.translated(shadowOffset, shadowOffset), flags, m_entries[i]);
        }
        painter.setPen(colour);
        painter.drawText(cell, flags, m_entries[i]);
    }
}
