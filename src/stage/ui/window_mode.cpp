#include "stage/ui/window_mode.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/conversions.h"
#include "platform/text_codec.h"
#include "stage/ui/draw_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace window_mode {
namespace {

// The values of 界面大小, the same texts as the menu entries.
const char kWindowedValue[] = "窗口";
const char kFullScreenValue[] = "全屏";

} // namespace

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void apply(DrawWindow& window, ConfigFile& config, bool windowed) {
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
        window.resize(conv::truncToInt(screen.width() - 20.0),
                      conv::truncToInt(screen.height() - 20.0));
    } else {
        window.setGeometry(QRect(QPoint(0, 0), screen));
        window.setWindowState((window.windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    }
    if (wasVisible && !window.isVisible())
        window.show();

    window.menu().windowed->setChecked(windowed);
    window.menu().fullScreen->setChecked(!windowed);
    config.write(keys::kWindowMode, codec::cp(windowed ? kWindowedValue : kFullScreenValue));
}

bool storedIsWindowed(const ConfigFile& config) {
    return config.read(keys::kWindowMode) == codec::cp(kWindowedValue);
}

void applyStored(DrawWindow& window, ConfigFile& config) {
    apply(window, config, storedIsWindowed(config));
}

} // namespace window_mode
