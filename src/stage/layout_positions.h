#pragma once

#include "config/config_keys.h"

#include <QPoint>
#include <QSize>
#include <span>
#include <vector>

class ConfigFile;

// The draw screen's movable elements, where their positions are kept in peizhi.a, and the
// arithmetic that carries saved positions from the screen they were saved at to the current one.
namespace layout {

enum class Element {
    MainTitle,
    Subtitle,
    Winners,
    Congrats,
    LevelSelector,
    Progress,
    LevelLabel,
    StartButton,
    StopButton,
    ButtonHandle,
    Picture,
};

// The element's left and top keys in section zweizhi.
const keys::PositionKeys& positionKeys(Element element);

// The eleven elements in the order the exit writes them: main title, subtitle, start button,
// stop button, drag handle, congratulation line, winners label, picture, level label, level
// selector, progress label.
std::span<const Element> exitOrder();

// The elements in the order the start-up restores them; the button group (start, stop, handle)
// is guarded by the start button's left key alone.
std::span<const Element> restoreOrder();

// floor(saved / savedExtent * currentExtent) in double precision. Without a usable reference
// (savedExtent 0 or less, as when the screen size was never written) the saved value is kept.
int scaled(int saved, int savedExtent, int currentExtent);

struct Position {
    Element element;
    QPoint pos; // left, top in the window's client area
};

// The saved positions carried to a screen of the given size, in restore order. An element
// whose guarding left key is empty is left out (it keeps its start-up place); a key that holds
// no number reads as 0. The reference size is weizhi/屏幕宽度 and 屏幕高度; when either is
// missing or 0 the saved values are used as they are.
std::vector<Position> restoredPositions(const ConfigFile& config, QSize screen);

// What the exit writes: the reference screen size (weizhi), then each position's left and top
// in the order given (zweizhi). Returns false when a write failed; it still tries the rest.
bool writeExitPositions(ConfigFile& config, QSize screen, std::span<const Position> positions);

// A drag's end: the element's left, then its top.
bool writePosition(ConfigFile& config, const Position& position);

} // namespace layout
