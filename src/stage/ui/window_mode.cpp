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

QRect screenArea(const DrawWindow& window) {
    const QScreen* screen = window.stageScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QSize screenSize(const DrawWindow& window) {
    return screenArea(window).size();
}

void apply(DrawWindow& window, ConfigFile& config, bool windowed) {
    const bool wasVisible = window.isVisible();
    const QRect screen = screenArea(window);
    QPoint position = window.pos();
    // A window coming from another screen starts near the new screen's top-left corner.
    if (!screen.contains(window.geometry().center()))
        position = screen.topLeft() + QPoint(10, 10);
    // Changing the border makes a new native window, which hides the widget.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint) == windowed)
        window.setWindowFlag(Qt::FramelessWindowHint, !windowed);
    if (windowed) {
        // A window manager gives the window its normal state back; without one only the
        // geometry counts. The position stays.
        window.setWindowState(window.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
        window.move(position);
        window.resize(conversions::truncToInt(screen.width() - 20.0),
                      conversions::truncToInt(screen.height() - 20.0));
    } else {
        window.setGeometry(screen);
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

QScreen* storedScreen(const ConfigFile& config) {
    const QString name = codec::toUnicode(config.read(keys::kStageScreen));
    if (name.isEmpty())
        return nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

void chooseStoredScreen(DrawWindow& window, const ConfigFile& config) {
    window.setStageScreen(storedScreen(config));
}

void moveToScreen(DrawWindow& window, ConfigFile& config, QScreen* screen) {
    if (!screen)
        return;
    window.setStageScreen(screen);
    config.write(keys::kStageScreen, codec::fromUnicode(screen->name()));
    apply(window, config, storedIsWindowed(config));
}

} // namespace window_mode
