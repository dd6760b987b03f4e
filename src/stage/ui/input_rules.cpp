/*
 * Filters events on the draw window, on the controls whose spec asks for left-click focus or a
 * right-click menu, and on the level selector's edit line. Key presses go to the space rule, and
 * mouse presses go to each control's spec. The hash from watched object to spec is filled once, in
 * the constructor. Controls the window lacks, and controls that need neither rule, are never
 * watched.
 */
#include "stage/ui/input_rules.h"

#include "platform/ui/image_button.h"
#include "stage/ui/draw_screen_table.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/settings_frame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

InputRules::InputRules(DrawWindow& window) : QObject(&window), m_window(window) {
    for (const stage::ControlSpec& spec : stage::drawScreenControls()) {
        QWidget* control = window.control(spec.name);
        if (!control || !(spec.leftClickFocusesStart || spec.rightClickPopsMenu))
            continue;
        control->installEventFilter(this);
        m_controls.insert(control, &spec);
    }
    window.installEventFilter(this);
    LevelSelector* selector = window.levelSelector();
    if (QLineEdit* edit = selector->lineEdit()) {
        // The typed text sits in the selector's own edit line: it follows the same rules, and
        // its standard edit menu stays closed like the rest of the selector.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
        // The edit line borrows the selector's spec. When the selector itself was skipped, value()
        // yields null, and the edit line's mouse presses then pass through unfiltered.
        m_controls.insert(edit, m_controls.value(selector));
    }
}

bool InputRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const LevelSelector* selector = m_window.levelSelector();
        // Key presses reach this filter from every watched control, but only the window, the
        // selector and its edit line follow the space rule; other controls keep their keys.
        const bool rulesApply =
            watched == &m_window || watched == selector || watched == selector->lineEdit();
        return rulesApply && onKeyPress(static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const stage::ControlSpec* spec = m_controls.value(watched);
        if (spec)
            return onMousePress(*spec, static_cast<QMouseEvent*>(event));
    }
    return false;
}

bool InputRules::onKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || !m_window.settingsFrame()->isHidden())
        return false;
    // Returning true for auto-repeats as well swallows them, so a held space neither repeats the
    // request nor reaches the focused control.
    if (!event->isAutoRepeat())
        emit m_window.spaceStartRequested();
    return true;
}

bool InputRules::onMousePress(const stage::ControlSpec& spec, QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && spec.leftClickFocusesStart) {
        m_window.startButton()->setFocus(Qt::MouseFocusReason);
        return false; // the control still gets its click (the selector opens its list)
    }
    if (event->button() == Qt::RightButton && spec.rightClickPopsMenu) {
        // A double click arrives here as well. Only the plain press opens the menu, but both are
        // swallowed, so the control never sees the right button.
        if (event->type() == QEvent::MouseButtonPress)
            m_window.popUpMenuAt(event->globalPosition().toPoint());
        return true;
    }
    return false;
}
