/*
 * Switches the draw window between a bordered window and full screen. It ticks the matching menu
 * entry and stores that entry's text as the window mode, so applyStored brings back the same mode
 * at the next start. Any stored value other than the windowed text, a missing key included, gives
 * full screen.
 */
#include "app/ui/window_mode.h"

#include "app/ui/draw_window.h"
#include "config/config_keys.h"
#include "platform/conversions.h"
#include "platform/text_codec.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace window_mode {
namespace {

const char kWindowedEntry[] = "窗口";
const char kFullScreenEntry[] = "全屏";

void setChecked(DrawWindow& window, const char* entry, bool checked) {
    if (QAction* action = window.menuAction(QString::fromUtf8(entry)))
        action->setChecked(checked);
}

} // namespace

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024×768 screen is assumed.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void apply(DrawWindow& window, bool windowed) {
    const bool wasVisible = window.isVisible();
    const QPoint position = window.pos();
    const QSize screen = screenSize();
    // Changing the border makes a new native window, which hides the widget.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint) == windowed)
        window.setWindowFlag(Qt::FramelessWindowHint, !windowed);
    if (windowed) {
        // A window manager gives the window its normal state back; without one only the
        // geometry counts. The position stays.
        window.setWindowState(window.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
        window.move(position);
        // The windowed size is 20 pixels smaller each way than the screen: a 1920×1080 screen
        // gives a 1900×1060 window.
        window.resize(conv::truncToInt(screen.width() - 20.0),
                      conv::truncToInt(screen.height() - 20.0));
    } else {
        window.setGeometry(QRect(QPoint(0, 0), screen));
        window.setWindowState((window.windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    }
    // The new native window is shown again only when the window was visible before the switch.
    if (wasVisible && !window.isVisible())
        window.show();

    setChecked(window, windowed ? kWindowedEntry : kFullScreenEntry, true);
    setChecked(window, windowed ? kFullScreenEntry : kWindowedEntry, false);
    window.config().write(keys::kWindowMode,
                          codec::cp(windowed ? kWindowedEntry : kFullScreenEntry));
}

bool storedIsWindowed(DrawWindow& window) {
    return window.config().read(keys::kWindowMode) == codec::cp(kWindowedEntry);
}

void applyStored(DrawWindow& window) {
    apply(window, storedIsWindowed(window));
}

} // namespace window_mode
