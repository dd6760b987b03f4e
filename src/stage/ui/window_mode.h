#pragma once

#include <QSize>

class ConfigFile;
class DrawWindow;
class QScreen;

// The draw window's size mode, chosen in the popup menu under "界面大小" and kept in
// zbt/界面大小: "窗口" is a bordered window 20 pixels smaller than the screen each way, "全屏"
// covers the whole screen without a border. The screen is the window's stage screen (the
// projector of an extended desktop), kept by name in zbt/显示屏幕.
namespace window_mode {

// The size of the screen the window shows on.
QSize screenSize(const DrawWindow& window);

// Gives the window its border and size (hidden or shown) on its stage screen, puts the check
// mark on "窗口" or "全屏" and writes 界面大小. A hidden window keeps the mode for when it is
// shown (show()).
void apply(DrawWindow& window, ConfigFile& config, bool windowed);

// Exactly "窗口" in 界面大小 is the windowed mode; anything else, missing included, is full
// screen. Applies it and so writes the key back.
void applyStored(DrawWindow& window, ConfigFile& config);

bool storedIsWindowed(const ConfigFile& config);

// The screen named in 显示屏幕 when it is attached, else null (the primary screen then).
QScreen* storedScreen(const ConfigFile& config);
// Makes the stored screen the window's stage screen (start-up, before the window is sized).
void chooseStoredScreen(DrawWindow& window, const ConfigFile& config);
// The operator's choice of screen: the window moves there in its current mode, and the
// screen's name is stored in 显示屏幕.
void moveToScreen(DrawWindow& window, ConfigFile& config, QScreen* screen);

} // namespace window_mode
