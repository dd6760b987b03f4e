#pragma once

class ConfigFile;
class DrawWindow;
class EventFolder;

// The steps that give the draw window its look at start: each reads the configuration afresh.
// applyInitialLook runs them in their start-up order; the full start-up sequence calls the steps
// one by one between its other work.
namespace stage_look {

// The window covers the primary screen; the titles and the congratulation line span its width.
void sizeToScreen(DrawWindow& window);
// The main title and the subtitle from the configuration (default "某某公司现场抽奖仪式").
void showTitles(DrawWindow& window, const ConfigFile& config);
// The drag handle sits at the start button's right edge.
void placeButtonHandle(DrawWindow& window);
// The background colour 界面背景颜色 when one is set (the designed red otherwise).
void applyBackgroundColour(DrawWindow& window, const ConfigFile& config);
// The background picture 底图.jpg (none when missing); the level and progress labels take
// the subtitle's text colour.
void loadBackground(DrawWindow& window, const EventFolder& folder);
// Buttons centred, winners label across the screen, the level controls at the bottom.
void applyDefaultLayout(DrawWindow& window);
// Each title is 1.8 times its font's point size high.
void applyTitleHeights(DrawWindow& window);

void applyInitialLook(DrawWindow& window, const ConfigFile& config, const EventFolder& folder);

} // namespace stage_look
