/*
 * Keeps a black child widget the size of the show window over it, hidden until setActive(true).
 * Filters the show for resizes and new children and, while active, each widget child for z-order
 * changes and showing. Whenever another widget ends up last among the show's children, the curtain
 * is raised again.
 */
#include "console/ui/blackout.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

Blackout::Blackout(QWidget& show, QObject* parent) : QObject(parent), m_show(show) {
    // The curtain is a child of the show and goes with it. Because m_curtain is a QPointer, every
    // method can check whether the curtain is still there.
    m_curtain = new QWidget(&show);
    m_curtain->setObjectName(QStringLiteral("blackoutCurtain"));
    m_curtain->setAutoFillBackground(true);
    QPalette palette = m_curtain->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_curtain->setPalette(palette);
    m_curtain->setGeometry(show.rect());
    m_curtain->hide();
    show.installEventFilter(this);
}

bool Blackout::isActive() const {
    return m_curtain && m_curtain->isVisible();
}

void Blackout::setActive(bool active) {
    if (!m_curtain || isActive() == active)
        return;
    if (active) {
        // A control that raises itself while the show is black must stay behind the curtain.
        for (QObject* child : m_show.children())
            if (child != m_curtain && child->isWidgetType())
                child->installEventFilter(this);
        m_curtain->setGeometry(m_show.rect());
        m_curtain->show();
        m_curtain->raise();
    } else {
        m_curtain->hide();
    }
    emit activeChanged(active);
}

void Blackout::keepOnTop() {
    // Qt keeps children in stacking order with the topmost last, so a raise is needed only when
    // something else is last.
    if (isActive() && m_show.children().last() != m_curtain)
        m_curtain->raise();
}

bool Blackout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_show) {
        if (event->type() == QEvent::Resize && m_curtain)
            m_curtain->setGeometry(m_show.rect());
        if (event->type() == QEvent::ChildAdded && isActive()) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
            keepOnTop();
        }
        // Returning false lets the show and its children still receive every event; the filter
        // only watches.
        return false;
    }
    if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show)
        keepOnTop();
    return false;
}
