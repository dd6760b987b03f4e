/*
 * Watches the console's show and hide events through an event filter. setOperatorSurface moves the
 * filter from the old console to the new one, and ownerChanged is emitted for each such change.
 * owner() answers in order of precedence: the shown console, then the shown owner, then the
 * application's active window, which may be null.
 */
#include "platform/ui/window_owner.h"

#include <QApplication>
#include <QEvent>

void WindowOwner::setOperatorSurface(QWidget* surface) {
    if (surface == m_operatorSurface)
        return;
    if (m_operatorSurface)
        m_operatorSurface->removeEventFilter(this);
    m_operatorSurface = surface;
    if (surface)
        surface->installEventFilter(this);
    emit ownerChanged();
}

QWidget* WindowOwner::shownOperatorSurface() const {
    return m_operatorSurface && m_operatorSurface->isVisible() ? m_operatorSurface.data() : nullptr;
}

QWidget* WindowOwner::owner() const {
    if (QWidget* surface = shownOperatorSurface())
        return surface;
    if (m_owner && m_owner->isVisible())
        return m_owner;
    return QApplication::activeWindow();
}

bool WindowOwner::eventFilter(QObject* watched, QEvent* event) {
    // Only the window's own showing and hiding; a minimised console counts as shown.
    if (watched == m_operatorSurface &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous())
        emit ownerChanged();
    return QObject::eventFilter(watched, event);
}
