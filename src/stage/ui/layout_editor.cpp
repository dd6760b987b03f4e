/*
 * Connects the draw window's "窗口" and "全屏" menu entries to window_mode::apply, owns a
 * ControlDragger as its child, and keeps the prize name placed against the picture through an
 * event filter on the picture. Restoring positions and writing them at exit pass through to the
 * layout helpers with a screen size, which by default comes from window_mode::screenSize(). Unlike
 * LayoutController, it offers no choice of screen.
 */
#include "stage/ui/layout_editor.h"

#include "config/config_file.h"
#include "stage/ui/control_dragger.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_elements.h"
#include "stage/ui/window_mode.h"

#include <QAction>
#include <QEvent>

LayoutEditor::LayoutEditor(DrawWindow& window, ConfigFile& config, QObject* parent)
    : QObject(parent), m_window(window), m_config(config),
      m_dragger(new ControlDragger(window, config, this)) {
    connect(window.menu().windowed, &QAction::triggered, this, [this] { applyWindowMode(true); });
    connect(window.menu().fullScreen, &QAction::triggered, this,
            [this] { applyWindowMode(false); });
    // Without a picture control no filter is installed, and the prize name moves only when
    // restorePositions() places it.
    if (QWidget* picture = layout::widgetOf(window, layout::Element::Picture))
        picture->installEventFilter(this);
}

bool LayoutEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        layout::placePrizeNameAbovePicture(m_window);
        break;
    default:
        break;
    }
    // The base class returns false, so the picture still processes every event it receives.
    return QObject::eventFilter(watched, event);
}

LayoutEditor::~LayoutEditor() = default;

QSize LayoutEditor::screenSize() {
    return window_mode::screenSize();
}

void LayoutEditor::restorePositions(QSize screen) {
    // Only saved elements come back from restoredPositions(); every other element keeps the place
    // the default layout gave it.
    for (const layout::Position& position : layout::restoredPositions(m_config, screen)) {
        if (QWidget* widget = layout::widgetOf(m_window, position.element))
            widget->move(position.pos);
        // The prize name was dragged along with the picture: it comes back with it.
        if (position.element == layout::Element::Picture)
            layout::placePrizeNameAbovePicture(m_window);
    }
}

std::vector<layout::Position> LayoutEditor::currentPositions() const {
    return layout::currentPositions(m_window);
}

bool LayoutEditor::writeExitPositions(QSize screen) {
    const std::vector<layout::Position> positions = currentPositions();
    // Positions are gathered in exit order before the write. The result is false when the
    // configuration write failed.
    return layout::writeExitPositions(m_config, screen, positions);
}

void LayoutEditor::applyWindowMode(bool windowed) {
    window_mode::apply(m_window, m_config, windowed);
}

void LayoutEditor::applyStoredWindowMode() {
    window_mode::applyStored(m_window, m_config);
}
