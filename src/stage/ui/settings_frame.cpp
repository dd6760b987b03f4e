/*
 * Builds the prize settings frame: a painted rounded panel with a red gradient title band, a drawn
 * gift icon, a bold title, a column header and a ✕ close mark, all made in the constructor and
 * left hidden. attachGroupBox later re-parents the panel's fields into the frame and raises the
 * four labels back above them. An event filter on the close mark turns a left press into hide plus
 * closedByOperator. Dragging keeps the offset between the press point and the frame's position,
 * both in positionSpace, the coordinates that move() uses.
 */
#include "stage/ui/settings_frame.h"

#include "platform/ui/transparent_label.h"
#include "stage/control_names.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Height in pixels of the title band painted at the top; it meets the group box, whose top edge is
// at y 20 in kGroupBoxGeometry.
constexpr int kTitleBand = 20;

// The 16 x 16 panel icon: a small gift box.
QPixmap giftIcon() {
    // Drawn at the screens' pixel density, so it stays crisp at 200 %.
    const qreal ratio = qApp->devicePixelRatio();
    // The pixmap holds 16 × ratio device pixels but, with its ratio set, paints as 16 logical
    // pixels; at ratio 2 it is 32 × 32 pixels.
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(230, 40, 40));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 9), 1.5, 1.5);
    p.setBrush(QColor(250, 70, 60));
    p.drawRoundedRect(QRectF(0.5, 3.5, 15, 3.5), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawRect(QRectF(7, 3.5, 2, 11));
    p.setPen(QPen(QColor(255, 210, 60), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3.5, 0.8, 4, 3));
    p.drawEllipse(QRectF(8.5, 0.8, 4, 3));
    return pixmap;
}

// Each label is a TransparentLabel with its shadow off; the caller sets font and colour
// afterwards.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
    auto* label = new TransparentLabel(parent);
    label->setShadow(false);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

} // namespace

SettingsFrame::SettingsFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(QString::fromUtf8(names::kSettingsFrame));
    setGeometry(kDesignedGeometry);
    // Clicks inside the panel never reach the draw window (no popup menu, no drag there).
    setAttribute(Qt::WA_NoMousePropagation);
    buildParts();
    setVisible(false);
}

void SettingsFrame::buildParts() {
    // The title starts right of the icon, so its ● stays in sight.
    m_title =
        makeLabel(this, names::kSettingsTitle, {22, -1, 80, 24}, QStringLiteral("● 奖项设置"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    setTextColour(m_title, QColor(255, 246, 214));

    m_icon = new QLabel(this);
    m_icon->setObjectName(QString::fromUtf8(names::kSettingsIcon));
    m_icon->setGeometry(4, 3, 16, 16);
    m_icon->setPixmap(giftIcon());

    m_header = makeLabel(this, names::kSettingsHeader, {22, 27, 234, 16},
                         QStringLiteral("奖项     名额  一次抽几名   奖品图片"));
    QFont headerFont = m_header->font();
    headerFont.setPixelSize(12);
    m_header->setFont(headerFont);
    // Unlike the title and the icon, the header keeps its presses to itself, so pressing it does
    // not start a drag of the frame.
    m_header->setAttribute(Qt::WA_NoMousePropagation);
    setTextColour(m_header, QColor(90, 20, 20));

    m_close = makeLabel(this, names::kSettingsClose, {241, 3, 20, 17}, QStringLiteral("✕"));
    QFont closeFont = m_close->font();
    closeFont.setPixelSize(13);
    closeFont.setBold(true);
    m_close->setFont(closeFont);
    m_close->setAlignment(Qt::AlignCenter);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setToolTip(QStringLiteral("关闭"));
    setTextColour(m_close, QColor(255, 236, 170));
    // Presses on the close mark are caught in eventFilter before the label handles them.
    m_close->installEventFilter(this);
}

void SettingsFrame::attachGroupBox(QGroupBox* groupBox) {
    m_groupBox = groupBox;
    groupBox->setParent(this);
    if (groupBox->objectName().isEmpty())
        groupBox->setObjectName(QString::fromUtf8(names::kSettingsGroup));
    groupBox->setGeometry(kGroupBoxGeometry);
    groupBox->setAttribute(Qt::WA_NoMousePropagation);
    groupBox->show();
    // The group box, added after the labels, would be stacked above them; raising the four parts
    // puts title, icon, header and close mark back on top, as the header lies inside the group
    // box's area.
    for (QWidget* part : {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_icon),
                          static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_close)})
        part->raise();
}

bool SettingsFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_close && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Returning true consumes the press, so it never reaches the frame's mousePressEvent and
        // no drag starts.
        hide();
        emit closedByOperator();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void SettingsFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the 1-pixel pen on whole pixels, so the border stays sharp.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(120, 10, 10), 1));
    painter.setBrush(QColor(250, 244, 232));
    painter.drawRoundedRect(area, 4, 4);

    QLinearGradient band(0, 0, 0, kTitleBand);
    band.setColorAt(0, QColor(196, 30, 30));
    band.setColorAt(1, QColor(140, 8, 8));
    // The same rounded rectangle drawn again under a clip to the top 20 pixels gives the band
    // rounded top corners and a straight lower edge.
    painter.setClipRect(0, 0, width(), kTitleBand);
    painter.setBrush(band);
    painter.drawRoundedRect(area, 4, 4);
}

// A frame on a window moves in its parent's coordinates; a frame that is a window of its own
// (over the operator's console) moves on the desktop.
QPoint SettingsFrame::positionSpace(const QPoint& global) const {
    if (isWindow() || !parentWidget())
        return global;
    return parentWidget()->mapFromGlobal(global);
}

void SettingsFrame::mousePressEvent(QMouseEvent* event) {
    // Presses on the title and the icon arrive here too (labels pass mouse presses on).
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // With the frame at (16,144) and a press at (40,150) in the parent's coordinates, the
        // offset is (24,6); each move then puts the frame at the mouse position minus (24,6).
        m_dragOffset = positionSpace(event->globalPosition().toPoint()) - pos();
    }
    // Accepted for every button, so no press inside the panel is handed on.
    event->accept();
}

void SettingsFrame::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(positionSpace(event->globalPosition().toPoint()) - m_dragOffset);
    event->accept();
}

void SettingsFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    event->accept();
}
