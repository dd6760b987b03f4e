/*
 * Gives the draw window's layout editing its start-up and exit operations. It moves widgets to
 * saved positions for a given screen size, collects the current positions to write at exit, and
 * switches between windowed and full-screen modes. Dragging is handed to a ControlDragger, which
 * is owned as a Qt child. The 窗口 and 全屏 menu entries switch the mode when the window has them.
 */
#include "app/ui/layout_editor.h"

#include "app/ui/control_dragger.h"
#include "app/ui/draw_window.h"
#include "app/ui/layout_elements.h"
#include "app/ui/window_mode.h"

#include <QAction>

LayoutEditor::LayoutEditor(DrawWindow& window, QObject* parent)
    : QObject(parent), m_window(window), m_dragger(new ControlDragger(window, this)) {
    // When an entry is absent no connection is made, and the mode can only change through the
    // other calls.
    if (QAction* entry = window.menuAction(QStringLiteral("窗口")))
        connect(entry, &QAction::triggered, this, [this] { applyWindowMode(true); });
    if (QAction* entry = window.menuAction(QStringLiteral("全屏")))
        connect(entry, &QAction::triggered, this, [this] { applyWindowMode(false); });
}

LayoutEditor::~LayoutEditor() = default;

QSize LayoutEditor::screenSize() {
    return window_mode::screenSize();
}

void LayoutEditor::restorePositions(QSize screen) {
    for (const layout::Position& position : layout::restoredPositions(m_window.config(), screen)) {
        // An element without a widget is not moved, but the prize name is still placed over the
        // picture.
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
    // The positions are gathered first and then written together with the reference screen size.
    const std::vector<layout::Position> positions = currentPositions();
    return layout::writeExitPositions(m_window.config(), screen, positions);
}

void LayoutEditor::applyWindowMode(bool windowed) {
    window_mode::apply(m_window, windowed);
}

void LayoutEditor::applyStoredWindowMode() {
    window_mode::applyStored(m_window);
}
