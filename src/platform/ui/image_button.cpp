/*
 * Paints a custom button face and limits mouse hits to its rounded outline. Hover state, kept by
 * enterEvent and leaveEvent, and the pressed state both feed the shading in paintEvent. The Look
 * colours can be swapped at any time with setLook, which repaints. Space key presses and releases
 * are both ignored, so they travel on to the parent window.
 */
#include "platform/ui/image_button.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// Half the 22-pixel corner ellipse: an 11-pixel radius.
constexpr qreal kRadius = ImageButton::kCornerEllipse / 2.0;

QPainterPath facePath(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, kRadius, kRadius);
    return path;
}
} // namespace

ImageButton::Look ImageButton::goldLook() {
    return {QColor(255, 226, 122), QColor(214, 150, 28), QColor(122, 66, 0), QColor(150, 0, 0)};
}

ImageButton::Look ImageButton::crimsonLook() {
    return {QColor(226, 46, 46), QColor(128, 0, 0), QColor(255, 210, 90), QColor(255, 226, 122)};
}

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent), m_look(goldLook()) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoMousePropagation);
}

void ImageButton::setLook(const Look& look) {
    m_look = look;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    // Below 2 × 2 the 1-pixel inset would leave no face to draw.
    if (width() < 2 || height() < 2)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool pressed = isDown();
    // The 2-pixel border pen is centred on the path, so the 1-pixel inset keeps its outer half
    // inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);

    // Face: a vertical gradient, lighter under the mouse and darker while pressed.
    auto shade = [&](const QColor& colour) {
        // Pressed takes precedence over hover.
        if (pressed)
            return colour.darker(115);
        return m_hovered ? colour.lighter(110) : colour;
    };
    QLinearGradient face(outer.topLeft(), outer.bottomLeft());
    face.setColorAt(0.0, shade(m_look.faceTop));
    face.setColorAt(1.0, shade(m_look.faceBottom));
    painter.setPen(QPen(m_look.border, 2));
    painter.setBrush(face);
    painter.drawPath(facePath(outer));

    // Gloss over the upper half, and a thin inner rim.
    const QRectF glossRect = outer.adjusted(4, 3, -4, -outer.height() / 2);
    QLinearGradient gloss(glossRect.topLeft(), glossRect.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, pressed ? 60 : 130));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawPath(facePath(glossRect));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawPath(facePath(outer.adjusted(3, 3, -3, -3)));

    if (text().isEmpty())
        return;
    QFont font = this->font();
    font.setBold(true);
    // The caption is 46% of the face height, at least 8 pixels: a 48-pixel face gives 22 pixels.
    font.setPixelSize(std::max(8, int(outer.height() * 0.46)));
    font.setLetterSpacing(QFont::PercentageSpacing, 118);
    painter.setFont(font);
    // While pressed, the caption shifts one pixel right and down to look pushed in.
    const QRectF textRect = outer.translated(pressed ? 1 : 0, pressed ? 1 : 0);
    painter.setPen(QColor(0, 0, 0, 90));
    // A translucent copy 1.5 pixels down-right is drawn first, as a shadow under the caption.
    painter.drawText(textRect.translated(1.5, 1.5), Qt::AlignCenter, text());
    painter.setPen(m_look.text);
    painter.drawText(textRect, Qt::AlignCenter, text());
}

bool ImageButton::hitButton(const QPoint& pos) const {
    // A point in a corner outside the rounded outline does not count as a hit, so clicks there do
    // nothing.
    return facePath(QRectF(rect())).contains(pos);
}

void ImageButton::keyPressEvent(QKeyEvent* event) {
    // Both press and release must be ignored; otherwise the base class would mark the button down
    // on press or click on release.
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void ImageButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
