/*
 * Hides the cursor with an application-wide override once the mouse has rested for kIdleMs over
 * the visible show, and restores it on the next move, hover or press anywhere in the application.
 * Enabling installs an event filter on the whole application and starts a single-shot timer; each
 * mouse event restarts that timer.
 */
#include "console/ui/idle_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

IdleCursor::IdleCursor(QWidget& show, QObject* parent) : QObject(parent), m_show(&show) {
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kIdleMs);
    connect(m_timer, &QTimer::timeout, this, &IdleCursor::hideIfOverShow);
}

IdleCursor::~IdleCursor() {
    reveal();
}

void IdleCursor::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        qApp->installEventFilter(this);
        m_timer->start();
    } else {
        qApp->removeEventFilter(this);
        m_timer->stop();
        reveal();
    }
}

bool IdleCursor::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove ||
        event->type() == QEvent::MouseButtonPress) {
        // Reveal pops only what hideIfOverShow pushed, guarded by m_hidden, so the override stack
        // stays balanced.
        reveal();
        m_timer->start();
    }
    return false;
}

void IdleCursor::hideIfOverShow() {
    if (!m_show || !m_show->isVisible() || m_hidden)
        return;
    if (!m_show->frameGeometry().contains(QCursor::pos()))
        return;
    QApplication::setOverrideCursor(Qt::BlankCursor);
    m_hidden = true;
}

void IdleCursor::reveal() {
    if (!m_hidden)
        return;
    m_hidden = false;
    QApplication::restoreOverrideCursor();
}
