/*
 * Watches the show through an event filter and, on its update requests and resizes, schedules a
 * render into an image at the preview's scaled size, no sooner than kMinIntervalMs after the last
 * one. A single-shot timer throttles and batches: while it runs, further requests are dropped.
 * paintEvent only draws the last image, centred on a dark grey background.
 */
#include "console/ui/show_preview.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

ShowPreview::ShowPreview(QWidget& show, QWidget* parent) : QWidget(parent), m_show(&show) {
    setObjectName(QStringLiteral("consolePreview"));
    setMinimumSize(320, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ShowPreview::renderNow);
    show.installEventFilter(this);
}

int ShowPreview::heightForWidth(int width) const {
    const QSize show = m_show ? m_show->size() : QSize(16, 9);
    // Follows the show's aspect ratio, falling back to 16:9; a 1920 × 1080 show at width 480 gives
    // 270.
    return show.width() > 0 ? width * show.height() / show.width() : width * 9 / 16;
}

bool ShowPreview::eventFilter(QObject* watched, QEvent* event) {
    // Every change on the show ends in an update request of its window.
    if (watched == m_show &&
        (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Resize))
        scheduleRender();
    return false;
}

void ShowPreview::scheduleRender() {
    if (!isVisible() || m_timer->isActive())
        return;
    // The show's own repaint comes first; the preview follows once it is on screen.
    const qint64 since = m_sinceRender.isValid() ? m_sinceRender.elapsed() : kMinIntervalMs;
    // With the last render 50 ms ago the timer waits 150 ms; if the last render was 200 ms ago or
    // more, or never happened, it fires on the next pass of the event loop.
    m_timer->start(int(std::max<qint64>(0, kMinIntervalMs - since)));
}

QRect ShowPreview::pictureRect() const {
    const QSize show = m_show ? m_show->size() : QSize();
    if (show.isEmpty())
        return {};
    const QSize scaled = show.scaled(size(), Qt::KeepAspectRatio);
    // Centres the scaled picture: a 1920 × 1080 show in a 480 × 300 preview gives 480 × 270 at (0,
    // 15).
    return QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

void ShowPreview::renderNow() {
    m_timer->stop();
    const QRect target = pictureRect();
    if (!m_show || target.isEmpty() || !isVisible())
        return;
    m_sinceRender.start();
    // The image is reused while the target size stays the same.
    if (m_picture.size() != target.size())
        m_picture = QImage(target.size(), QImage::Format_RGB32);
    m_picture.fill(Qt::black);
    QPainter painter(&m_picture);
    // Scales the show's own coordinates down so it renders in full into the smaller image.
    painter.scale(double(target.width()) / m_show->width(),
                  double(target.height()) / m_show->height());
    m_show->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    ++m_renders;
    update();
}

void ShowPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 40));
    if (!m_picture.isNull())
        painter.drawImage(pictureRect().topLeft(), m_picture);
}

void ShowPreview::resizeEvent(QResizeEvent*) {
    scheduleRender();
}

void ShowPreview::showEvent(QShowEvent*) {
    scheduleRender();
}
