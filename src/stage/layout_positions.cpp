/*
 * Maps each movable element of the draw screen to its pair of position keys and fixes the orders
 * in which the exit writes them and the start-up restores them. It also scales saved positions
 * from the screen size recorded at exit to the current one. restoredPositions reads through
 * ConfigFile, while writeExitPositions and writePosition write through it. The screen size written
 * at exit is the size restoredPositions divides by at the next start-up.
 */
#include "stage/layout_positions.h"

#include "config/config_file.h"
#include "platform/conversions.h"

namespace layout {
namespace {

// Lists each of the eleven elements once, in the order the exit writes their keys.
constexpr Element kExitOrder[] = {
    Element::MainTitle,    Element::Subtitle,      Element::StartButton, Element::StopButton,
    Element::ButtonHandle, Element::Congrats,      Element::Winners,     Element::Picture,
    Element::LevelLabel,   Element::LevelSelector, Element::Progress,
};

constexpr Element kRestoreOrder[] = {
    Element::MainTitle,     Element::Subtitle,     Element::Winners,    Element::Congrats,
    Element::LevelSelector, Element::Progress,     Element::LevelLabel, Element::StartButton,
    Element::StopButton,    Element::ButtonHandle, Element::Picture,
};

// The key whose presence decides whether the element is restored.
Element guardOf(Element element) {
    // The stop button and the handle are restored only when the start button has a saved left, so
    // the three return as one group.
    switch (element) {
    case Element::StopButton:
    case Element::ButtonHandle:
        return Element::StartButton;
    default:
        return element;
    }
}

} // namespace

// Picture falls out of the switch to kPicturePos; the final return also covers a value outside the
// enum.
const keys::PositionKeys& positionKeys(Element element) {
    switch (element) {
    case Element::MainTitle:
        return keys::kMainTitlePos;
    case Element::Subtitle:
        return keys::kSubtitlePos;
    case Element::Winners:
        return keys::kWinnerPos;
    case Element::Congrats:
        return keys::kCongratsPos;
    case Element::LevelSelector:
        return keys::kLevelSelectorPos;
    case Element::Progress:
        return keys::kProgressPos;
    case Element::LevelLabel:
        return keys::kLevelLabelPos;
    case Element::StartButton:
        return keys::kStartButtonPos;
    case Element::StopButton:
        return keys::kStopButtonPos;
    case Element::ButtonHandle:
        return keys::kButtonHandlePos;
    case Element::Picture:
        break;
    }
    return keys::kPicturePos;
}

std::span<const Element> exitOrder() {
    return kExitOrder;
}

std::span<const Element> restoreOrder() {
    return kRestoreOrder;
}

// Example: a left of 960 saved at a width of 1920 gives floor(960 / 1920 * 1280) = 640 on a
// 1280-wide screen.
int scaled(int saved, int savedExtent, int currentExtent) {
    if (savedExtent <= 0)
        return saved;
    return conversions::floorToInt(double(saved) / double(savedExtent) * double(currentExtent));
}

std::vector<Position> restoredPositions(const ConfigFile& config, QSize screen) {
    // When either dimension is unusable, both become 0, so neither axis is scaled on its own.
    int savedWidth = config.readInt(keys::kScreenWidth);
    int savedHeight = config.readInt(keys::kScreenHeight);
    // Positions dragged before the first exit have no reference size: dividing by it would
    // throw them off the screen, so they are taken as they were saved.
    if (savedWidth <= 0 || savedHeight <= 0)
        savedWidth = savedHeight = 0;

    std::vector<Position> positions;
    for (Element element : kRestoreOrder) {
        // Only the guard's left key decides; once the guard is present, the element's own keys are
        // read by readInt whatever they hold.
        if (config.read(positionKeys(guardOf(element)).left).isEmpty())
            continue;
        const keys::PositionKeys& own = positionKeys(element);
        positions.push_back(
            {element, QPoint(scaled(config.readInt(own.left), savedWidth, screen.width()),
                             scaled(config.readInt(own.top), savedHeight, screen.height()))});
    }
    return positions;
}

bool writePosition(ConfigFile& config, const Position& position) {
    const keys::PositionKeys& own = positionKeys(position.element);
    bool ok = config.writeInt(own.left, position.pos.x());
    // The top is written even when the left failed, because the call comes before && ok and so is
    // never skipped by short-circuit evaluation.
    ok = config.writeInt(own.top, position.pos.y()) && ok;
    return ok;
}

bool writeExitPositions(ConfigFile& config, QSize screen, std::span<const Position> positions) {
    // Writes the screen size first, then each position in the caller's order; every write runs
    // whatever the ones before it returned.
    bool ok = config.writeInt(keys::kScreenWidth, screen.width());
    ok = config.writeInt(keys::kScreenHeight, screen.height()) && ok;
    for (const Position& position : positions)
        ok = writePosition(config, position) && ok;
    return ok;
}

} // namespace layout
