/*
 * Filters key presses and releases for the whole application and routes them by the top-level
 * window of the receiving widget. Keys in the show go to onShowKey, keys in the console go to
 * onConsoleKey, and all others pass through. A handled key is consumed on both press and release
 * but acts only on a first press, so holding a clicker key never repeats the action.
 */
#include "console/ui/clicker_keys.h"

#include "console/ui/blackout.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/settings_frame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Editable combo boxes, line and text edits and spin boxes take typed text. In them, B and "."
// stay ordinary letters.
bool takesText(const QWidget* widget) {
    if (!widget)
        return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool plain(const QKeyEvent* event) {
    // The keypad flag is ignored, so "." on the number pad counts as plain. Any Shift, Ctrl, Alt
    // or Meta makes a key not plain.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier;
}

} // namespace

ClickerKeys::ClickerKeys(DrawWindow& show, QWidget& console, Blackout& blackout, QObject* parent)
    : QObject(parent), m_show(show), m_console(&console), m_blackout(blackout) {
    // An application-wide filter sees key events before the focused widget does, which is why
    // routing goes by window and not by the watched object.
    qApp->installEventFilter(this);
}

bool ClickerKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (receiver->window() == &m_show)
        return onShowKey(key, receiver);
    if (m_console && receiver->window() == m_console)
        return onConsoleKey(key, receiver);
    return false;
}

bool ClickerKeys::isBlackoutKey(const QKeyEvent* event, QWidget* receiver) const {
    return (event->key() == Qt::Key_B || event->key() == Qt::Key_Period) && plain(event) &&
           !takesText(receiver);
}

bool ClickerKeys::onShowKey(QKeyEvent* event, QWidget* receiver) {
    const bool press = event->type() == QEvent::KeyPress;
    const int key = event->key();
    const bool startStopKey = key == Qt::Key_Space || key == Qt::Key_PageDown;
    // This check runs first, so Space and PageDown are swallowed while the show is black, with or
    // without modifiers.
    if (m_blackout.isActive() && startStopKey)
        return true; // the audience sees nothing, so nothing starts or stops
    if (isBlackoutKey(event, receiver)) {
        if (press && !event->isAutoRepeat())
            m_blackout.toggle();
        return true;
    }
    // Every other key, and PageDown or PageUp with a modifier, goes on to the draw window's own
    // handling.
    if ((key != Qt::Key_PageDown && key != Qt::Key_PageUp) || !plain(event))
        return false;
    // The same rule as the space bar: not while the settings panel is open.
    if (!m_show.settingsFrame()->isHidden())
        return false;
    if (press && !event->isAutoRepeat()) {
        // PageDown emits the show's own spaceStartRequested, taking the same path as the space
        // bar.
        if (key == Qt::Key_PageDown)
            emit m_show.spaceStartRequested();
        else
            emit levelUpRequested();
    }
    return true;
}

bool ClickerKeys::onConsoleKey(QKeyEvent* event, QWidget* receiver) {
    const bool press = event->type() == QEvent::KeyPress;
    const bool act = press && !event->isAutoRepeat();
    // Unlike the show, the console does not block PageDown during a blackout, so the operator can
    // still start or stop a draw from the console.
    if (isBlackoutKey(event, receiver)) {
        if (act)
            m_blackout.toggle();
        return true;
    }
    if (!plain(event))
        return false;
    if (event->key() == Qt::Key_PageDown) {
        if (act)
            emit consoleDrawRequested();
        return true;
    }
    if (event->key() == Qt::Key_PageUp) {
        if (act)
            emit levelUpRequested();
        return true;
    }
    return false;
}
