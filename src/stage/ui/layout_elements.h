#pragma once

#include "stage/layout_positions.h"

class DrawWindow;
class QWidget;

// The draw window's control behind each movable element.
namespace layout {

QWidget* widgetOf(const DrawWindow& window, Element element);

// Where the elements are now, in the order the exit writes them.
std::vector<Position> currentPositions(const DrawWindow& window);

// The start-button group follows the start button: the handle at its right edge, the stop
// button left of the handle (over the start button when both have the same size).
void alignButtonGroup(const DrawWindow& window);

// The prize name sits directly above the prize picture, as wide as the picture (wider when the
// name needs it), the name in the middle; below the picture when the window has no room above.
void placePrizeNameAbovePicture(const DrawWindow& window);

} // namespace layout
