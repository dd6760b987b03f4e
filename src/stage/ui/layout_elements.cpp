/*
 * Maps each layout element to the draw window's control through its control name, and derives
 * placements from the live widgets. These are the current positions in exit order, the
 * start-button group aligned to the start button, and the prize name's geometry around the
 * picture. Every function reads and moves widgets directly, and nothing is cached between calls.
 */
#include "stage/ui/layout_elements.h"

#include "stage/control_names.h"
#include "stage/ui/draw_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace layout {
namespace {

const char* controlName(Element element) {
    switch (element) {
    case Element::MainTitle:
        return names::kMainTitle;
    case Element::Subtitle:
        return names::kSubtitle;
    case Element::Winners:
        return names::kWinners;
    case Element::Congrats:
        return names::kCongrats;
    case Element::LevelSelector:
        return names::kLevelSelector;
    case Element::Progress:
        return names::kProgress;
    case Element::LevelLabel:
        return names::kLevelLabel;
    case Element::StartButton:
        return names::kStartButton;
    case Element::StopButton:
        return names::kStopButton;
    case Element::ButtonHandle:
        return names::kButtonHandle;
    // Picture leaves the switch and shares the fallback return, so any value outside the listed
    // cases also maps to the prize picture.
    case Element::Picture:
        break;
    }
    return names::kPrizePicture;
}

} // namespace

QWidget* widgetOf(const DrawWindow& window, Element element) {
    return window.control(controlName(element));
}

std::vector<Position> currentPositions(const DrawWindow& window) {
    std::vector<Position> positions;
    for (Element element : exitOrder()) {
        // Elements whose control the window lacks are skipped, so the result can hold fewer
        // entries than exitOrder().
        if (const QWidget* widget = widgetOf(window, element))
            positions.push_back({element, widget->pos()});
    }
    return positions;
}

void alignButtonGroup(const DrawWindow& window) {
    QWidget* start = widgetOf(window, Element::StartButton);
    QWidget* stop = widgetOf(window, Element::StopButton);
    QWidget* handle = widgetOf(window, Element::ButtonHandle);
    // The order matters: the handle is placed from the start button, then the stop button from the
    // handle's new place. Example: a start button at (100, 50) and 80 wide puts the handle at
    // (180, 50), and an 80-wide stop button at (100, 50).
    handle->move(start->x() + start->width(), start->y());
    stop->move(handle->x() - stop->width(), handle->y());
}

void placePrizeNameAbovePicture(const DrawWindow& window) {
    const QWidget* picture = widgetOf(window, Element::Picture);
    auto* name = qobject_cast<QLabel*>(window.control(names::kPrizeName));
    if (!picture || !name)
        return;
    const QFontMetrics metrics(name->font());
    // One average character is added to the text's advance as a margin.
    const int needed = metrics.horizontalAdvance(name->text()) + metrics.averageCharWidth();
    const int height = std::max(name->height(), metrics.height());
    const int above = picture->y() - height;
    // The name goes above when it fits (above >= 0) or when below would pass the window's bottom;
    // otherwise it goes right under the picture. Example: a picture at y 10, 240 high, with a name
    // 30 high in a 720-high window, gives above -20; below ends at 280, so top is 250.
    const int top = above >= 0 || picture->y() + picture->height() + height > window.height()
                        ? above
                        : picture->y() + picture->height();
    // The name's left edge follows the picture, and its width is the larger of the picture's width
    // and what the text needs.
    name->setGeometry(picture->x(), top, std::max(picture->width(), needed), height);
}

} // namespace layout
