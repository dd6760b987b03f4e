#include "platform/ui/transparent_label.h"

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

void TransparentLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty() || !pixmap().isNull() || movie()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    const QRect area = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (m_shadow) {
        const int offset = std::clamp(fontInfo().pixelSize() / 24, 1, 4);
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
