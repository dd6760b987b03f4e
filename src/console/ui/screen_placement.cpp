/*
 * Keeps the show on its stage screen and the console on another, working the placement out with
 * screen_layout and applying it to the two windows. openForSeveralScreens, operatorToggled and
 * onScreensChanged share two flags: whether the console opened by itself, and whether the operator
 * closed it. consoleState hands these to screen_layout::place, which decides whether the console
 * stays shown. Screen changes arrive queued, and a change of the show's stage screen moves a
 * visible console off it.
 */
#include "console/ui/screen_placement.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "console/ui/console_window.h"
#include "platform/text_codec.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/window_mode.h"

#include <QGuiApplication>
#include <QScreen>

ScreenPlacement::ScreenPlacement(DrawWindow& show, QWidget& console, ConfigFile& config,
                                 QObject* parent)
    : QObject(parent), m_show(show), m_console(console), m_config(config) {
    // Queued: the system has finished moving windows off a detached screen by then.
    for (auto signal : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved,
                        &QGuiApplication::primaryScreenChanged})
        connect(qApp, signal, this, &ScreenPlacement::onScreensChanged, Qt::QueuedConnection);
    // The operator chose another screen for the show: the console leaves it.
    connect(&show, &DrawWindow::stageScreenChanged, this, [this] {
        // A hidden console is left alone; openConsole places it again when it opens.
        if (m_console.isVisible())
            placeConsole();
    });
}

bool ScreenPlacement::severalScreens() {
    return QGuiApplication::screens().size() >= 2;
}

QList<screen_layout::Screen> ScreenPlacement::describeScreens() {
    QList<screen_layout::Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen_layout::Screen{screen->name(), screen->geometry()};
    return screens;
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
    // A close only counts as deliberate with two or more screens, so closing with one screen does
    // not block the next automatic open.
    m_closedByOperator = !open && severalScreens();
    if (open)
        openConsole();
    else
        m_console.hide();
}

// The console beside the show as it stands now.
void ScreenPlacement::placeConsole() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The show's and the primary screen's indexes are passed into the system's list; a negative
    // result leaves the console where it is.
    const int index = screen_layout::consoleScreen(
        int(screens.indexOf(m_show.stageScreen())),
        int(screens.indexOf(QGuiApplication::primaryScreen())), int(screens.size()));
    if (index >= 0)
        placeConsoleOn(screens[index]);
}

void ScreenPlacement::placeConsoleOn(QScreen* screen) {
    m_console.setScreen(screen);
    const QRect available = screen->availableGeometry();
    // Never larger than the screen's free area: an available 1024 × 728 makes the window 1024 ×
    // 728, while a 1920 × 1040 area keeps 1280 × 800, centred.
    const QSize size = ConsoleWindow::kDesignedSize.boundedTo(available.size());
    QRect area(QPoint(), size);
    area.moveCenter(available.center());
    m_console.setGeometry(area);
}

screen_layout::Console ScreenPlacement::consoleState() const {
    return {m_console.isVisible(), m_openedByItself, m_closedByOperator};
}

void ScreenPlacement::onScreensChanged() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const screen_layout::Placement placement = screen_layout::place(
        describeScreens(), int(screens.indexOf(QGuiApplication::primaryScreen())),
        codec::toUnicode(m_config.read(keys::kStageScreen)), consoleState());
    if (placement.showScreen < 0)
        return; // no screen at all for a moment: everything stays until one comes
    m_show.setStageScreen(screens[placement.showScreen]);
    // The stored window mode is applied again after the move, only when the show is visible.
    if (m_show.isVisible())
        window_mode::applyStored(m_show, m_config);

    // Only the opened-by-itself flag comes back from place; the operator's closed flag is kept as
    // it was.
    m_openedByItself = placement.console.openedByItself;
    if (placement.console.shown) {
        placeConsoleOn(screens[placement.consoleScreen]);
        if (!m_console.isVisible()) {
            m_console.show();
            m_console.activateWindow();
        }
    } else if (m_console.isVisible()) {
        m_console.hide(); // it comes back with the projector
    }
    if (m_show.isVisible()) {
        // The show is raised last so it never sits behind the console; it takes focus only when no
        // console is showing.
        m_show.raise();
        if (!m_console.isVisible())
            m_show.activateWindow();
    }
}
