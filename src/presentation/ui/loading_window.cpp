#include "presentation/ui/loading_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QWindow>

QString LoadingWindow::loadingText() {
    return QStringLiteral("正在载入抽奖号码库数据，请稍后...");
}

QString LoadingWindow::savingText() {
    return QStringLiteral("正在保存进度，请稍后...");
}

LoadingWindow::LoadingWindow(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("LoadingWindow"));
    setWindowTitle(text);
    setFixedSize(500, 60);
    m_label = makeLine(QStringLiteral("透明标签1"), 21, QColor(212, 0, 0));
    m_label->setText(text);
    m_label->setGeometry(0, 5, 500, 48);
    m_detail = makeLine(QStringLiteral("loadingDetail"), 15, QColor(90, 60, 20));
    m_detail->hide();
    m_sinceRepaint.start();
}

// One centred line of text in its own size and colour.
QLabel* LoadingWindow::makeLine(const QString& objectName, int pixelSize, const QColor& colour) {
    auto* line = new QLabel(this);
    line->setObjectName(objectName);
    line->setGeometry(10, 50, 480, 28);
    line->setAlignment(Qt::AlignCenter);
    QFont font = line->font();
    font.setPixelSize(pixelSize);
    line->setFont(font);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    return line;
}

void LoadingWindow::setText(const QString& text) {
    m_label->setText(text);
    setWindowTitle(text);
}

QString LoadingWindow::text() const {
    return m_label->text();
}

void LoadingWindow::setDetail(const QString& detail) {
    m_detail->setText(detail);
    m_detail->setVisible(!detail.isEmpty());
    placeExtraLines();
}

QString LoadingWindow::detail() const {
    return m_detail->text();
}

void LoadingWindow::setEventName(const QString& name) {
    m_eventName = name;
    if (!m_eventLabel)
        m_eventLabel = makeLine(QStringLiteral("标签_活动名称"), 16, QColor(110, 70, 10));
    m_eventLabel->setText(QStringLiteral("活动：%1").arg(name));
    m_eventLabel->show();
    placeExtraLines();
}

// The smaller lines (event name, then detail) stack under the red text; the window grows to
// hold them and stays centred where it was.
void LoadingWindow::placeExtraLines() {
    int bottom = 50;
    for (QLabel* line : {m_eventLabel, m_detail}) {
        if (!line || line->isHidden())
            continue;
        line->setGeometry(10, bottom, 480, 28);
        bottom += 28;
    }
    const QPoint centre = geometry().center();
    setFixedSize(500, bottom == 50 ? 60 : bottom + 6);
    if (isVisible())
        move(centre - rect().center());
}

QString LoadingWindow::eventName() const {
    return m_eventName;
}

void LoadingWindow::showCentred() {
    // On the screen it was given (the draw window's), the primary one by default.
    const QScreen* screen = this->screen();
    showCentredAt(screen ? screen->geometry().center() : geometry().center());
}

void LoadingWindow::showOver(const QWidget* owner) {
    if (!owner || !owner->isVisible()) {
        showCentred();
        return;
    }
    setScreen(owner->screen());
    showCentredAt(owner->frameGeometry().center());
}

void LoadingWindow::showCentredAt(const QPoint& centre) {
    move(centre - rect().center());
    show();
    raise();
    // Wait briefly for the window system to map the window, then paint it at once.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
}

bool LoadingWindow::keepPainted() {
    if (m_sinceRepaint.elapsed() < kRepaintIntervalMs)
        return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
    return true;
}

// Warm cream to gold, with a gold rim: the red text reads well and it looks like the event.
void LoadingWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0.0, QColor(255, 251, 240));
    fill.setColorAt(0.55, QColor(252, 236, 200));
    fill.setColorAt(1.0, QColor(240, 208, 140));
    painter.fillRect(rect(), fill);
    painter.setPen(QPen(QColor(201, 150, 43), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.drawLine(3, 3, width() - 4, 3);
}
