/*
 * Paints the label's plain text itself, in the palette's WindowText colour and with no background.
 * When the shadow is on, a dark translucent copy is drawn first, shifted down and to the right. A
 * picture, a movie or empty text is left to QLabel's own painting. The setters only store a flag
 * and call update(). paintedFont is worked out again from the current text, font and geometry on
 * every paint, so the reduced size follows any resize.
 */
#include "platform/ui/transparent_label.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

TransparentLabel::TransparentLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
}

void TransparentLabel::setShadow(bool on) {
    m_shadow = on;
    update();
}

void TransparentLabel::setShrinkToFit(bool on) {
    m_shrinkToFit = on;
    update();
}

QFont TransparentLabel::paintedFont() const {
    QFont painted = font();
    if (!m_shrinkToFit || wordWrap() || text().isEmpty())
        return painted;
    QRect room = contentsRect();
    // The room is cut to the parent's rectangle in the label's coordinates, so a label that runs
    // past its parent's edge counts only the width that shows.
    if (const QWidget* parent = parentWidget())
        room = room.intersected(parent->rect().translated(-pos()));
    const int textWidth = QFontMetrics(painted).horizontalAdvance(text());
    if (room.width() <= 0 || textWidth <= room.width())
        return painted;
    const int pixelSize = std::max(QFontInfo(painted).pixelSize(), 1);
    // The pixel size is scaled by the ratio of room to text width, with a floor of 6 px. For
    // example, 40 px text 1000 px wide in 500 px of room starts at 20 px.
    int fitting = std::max(6, pixelSize * room.width() / textWidth);
    painted.setPixelSize(fitting);
    // Glyph widths do not scale exactly with the size: step down until the line fits.
    while (fitting > 6 && QFontMetrics(painted).horizontalAdvance(text()) > room.width())
        painted.setPixelSize(--fitting);
    return painted;
}

void TransparentLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty() || !pixmap().isNull() || movie()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(paintedFont());
    const QRect area = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (m_shadow) {
        const int offset = std::clamp(QFontInfo(painter.font()).pixelSize() / 24, 1, 4);
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawText(area.translated(offset, offset), flags, text());
    }
    painter.setPen(textColour(this));
    painter.drawText(area, flags, text());
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}
