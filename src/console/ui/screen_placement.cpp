#include "console/ui/screen_placement.h"

#include "console/ui/console_window.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/window_mode.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

ScreenPlacement::ScreenPlacement(DrawWindow& show, QWidget& console, ConfigFile& config,
                                 QObject* parent)
    : QObject(parent), m_show(show), m_console(console), m_config(config) {
    // Queued: the system has finished moving windows off a detached screen by then.
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenPlacement::onScreensChanged,
            Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenPlacement::onScreensChanged,
            Qt::QueuedConnection);
    // The operator chose another screen for the show: the console leaves it.
    connect(&show, &DrawWindow::stageScreenChanged, this, [this] {
        if (m_console.isVisible())
            placeConsole();
    });
}

bool ScreenPlacement::severalScreens() {
    return QGuiApplication::screens().size() >= 2;
}

QScreen* ScreenPlacement::consoleScreen(const QScreen* showScreen) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != showScreen)
        return primary;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != showScreen)
            return screen;
    return primary;
}

void ScreenPlacement::openConsole() {
    placeConsole();
    m_console.show();
    m_console.raise();
    m_console.activateWindow();
}

void ScreenPlacement::openForSeveralScreens() {
    if (!severalScreens() || m_closedByOperator)
        return;
    m_openedByItself = true;
    openConsole();
}

void ScreenPlacement::operatorToggled(bool open) {
    m_openedByItself = false;
    m_closedByOperator = !open && severalScreens();
    if (open)
        openConsole();
    else
        m_console.hide();
}

void ScreenPlacement::placeConsole() {
    QScreen* screen = consoleScreen(m_show.stageScreen());
    if (!screen)
        return;
    m_console.setScreen(screen);
    const QRect available = screen->availableGeometry();
    const QSize size = ConsoleWindow::kDesignedSize.boundedTo(available.size());
    QRect area(QPoint(), size);
    area.moveCenter(available.center());
    m_console.setGeometry(area);
}

void ScreenPlacement::onScreensChanged() {
    if (m_show.isVisible()) {
        m_show.setScreen(m_show.stageScreen());
        window_mode::applyStored(m_show, m_config);
    }
    if (severalScreens()) {
        if (m_console.isVisible())
            placeConsole();
        else
            openForSeveralScreens();
    } else if (m_openedByItself && m_console.isVisible()) {
        m_console.hide(); // it comes back with the projector
    }
    if (m_show.isVisible()) {
        m_show.raise();
        if (!m_console.isVisible())
            m_show.activateWindow();
    }
}
