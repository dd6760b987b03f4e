/*
 * Connects the draw window's window-mode menu entries and its screen menu to the window_mode
 * helpers. A filter on the picture's move, resize and show events keeps the prize name attached to
 * the picture. Saved positions are read and written through the layout helpers against a screen
 * size. Moving to another screen rescales the current positions, realigns the button group and
 * prize name, and widens the screen-spanning labels in the same ratio.
 */
#include "stage/ui/layout_controller.h"

#include "config/config_file.h"
#include "platform/conversions.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/control_dragger.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_elements.h"
#include "stage/ui/screen_menu.h"
#include "stage/ui/window_mode.h"
#include "stage/ui/winners_label.h"

#include <QAction>
#include <QEvent>

LayoutController::LayoutController(DrawWindow& window, ConfigFile& config, QObject* parent)
    : QObject(parent), m_window(window), m_config(config),
      m_dragger(new ControlDragger(window, config, this)) {
    connect(window.menu().windowed, &QAction::triggered, this, [this] { applyWindowMode(true); });
    connect(window.menu().fullScreen, &QAction::triggered, this,
            [this] { applyWindowMode(false); });
    m_screenMenu = new ScreenMenu(window, this);
    connect(m_screenMenu, &ScreenMenu::screenChosen, this, &LayoutController::moveToScreen);
    if (QWidget* picture = layout::widgetOf(window, layout::Element::Picture))
        picture->installEventFilter(this);
}

bool LayoutController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        layout::placePrizeNameAbovePicture(m_window);
        break;
    default:
        break;
    }
    // The event is never consumed: after the name has been placed, the picture still handles it as
    // usual.
    return QObject::eventFilter(watched, event);
}

LayoutController::~LayoutController() = default;

QSize LayoutController::screenSize() const {
    return window_mode::screenSize(m_window);
}

void LayoutController::restorePositions(QSize screen) {
    for (const layout::Position& position : layout::restoredPositions(m_config, screen)) {
        if (QWidget* widget = layout::widgetOf(m_window, position.element))
            widget->move(position.pos);
        // The prize name was dragged along with the picture: it comes back with it.
        if (position.element == layout::Element::Picture)
            layout::placePrizeNameAbovePicture(m_window);
    }
}

std::vector<layout::Position> LayoutController::currentPositions() const {
    return layout::currentPositions(m_window);
}

bool LayoutController::writeExitPositions(QSize screen) {
    const std::vector<layout::Position> positions = currentPositions();
    return layout::writeExitPositions(m_config, screen, positions);
}

void LayoutController::applyWindowMode(bool windowed) {
    window_mode::apply(m_window, m_config, windowed);
}

void LayoutController::applyStoredWindowMode() {
    window_mode::applyStored(m_window, m_config);
}

void LayoutController::moveToScreen(QScreen* screen) {
    const QSize before = screenSize();
    window_mode::moveToScreen(m_window, m_config, screen);
    const QSize after = screenSize();
    // There is nothing to scale when the size is unchanged, and an empty old size would make the
    // ratios below divide by zero.
    if (before == after || before.isEmpty())
        return;
    // Example: moving from 1920x1080 to 1280x720 gives sx = sy = 2/3, so a control at (300, 600)
    // moves to (200, 400).
    const double sx = double(after.width()) / before.width();
    const double sy = double(after.height()) / before.height();
    for (const layout::Position& position : currentPositions()) {
        if (QWidget* widget = layout::widgetOf(m_window, position.element))
            widget->move(conversions::floorToInt(position.pos.x() * sx),
                         conversions::floorToInt(position.pos.y() * sy));
    }
    // The button group and the prize name are rebuilt from the already scaled start button and
    // picture rather than scaled on their own, so they stay attached to them.
    layout::alignButtonGroup(m_window);
    layout::placePrizeNameAbovePicture(m_window);
    // The labels that span the screen keep spanning it.
    for (QWidget* wide :
         {static_cast<QWidget*>(m_window.mainTitle()), static_cast<QWidget*>(m_window.subtitle()),
          static_cast<QWidget*>(m_window.congratsLabel()),
          static_cast<QWidget*>(m_window.winnersLabel())})
        wide->resize(conversions::floorToInt(wide->width() * sx), wide->height());
}
