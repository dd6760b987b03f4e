#pragma once

#include <QSize>

class ConfigFile;
class DrawWindow;

// The draw window's size mode, chosen in the popup menu under "界面大小" and kept in
// zbt/界面大小: "窗口" is a bordered window 20 pixels smaller than the screen each way, "全屏"
// covers the whole screen without a border.
namespace window_mode {

// The primary screen's size.
QSize screenSize();

// Gives the window its border and size (hidden or shown), puts the check mark on "窗口" or
// "全屏" and writes 界面大小. A hidden window keeps the mode for when it is shown (show()).
void apply(DrawWindow& window, ConfigFile& config, bool windowed);

// Exactly "窗口" in 界面大小 is the windowed mode; anything else, missing included, is full
// screen. Applies it and so writes the key back.
void applyStored(DrawWindow& window, ConfigFile& config);

bool storedIsWindowed(const ConfigFile& config);

} // namespace window_mode
