#include "settings/ui/panel_placement.h"

#include "platform/ui/window_owner.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/settings_frame.h"

#include <QScreen>

namespace {
constexpr Qt::WindowFlags kConsoleToolWindow = Qt::Tool | Qt::FramelessWindowHint;
}

PanelPlacement::PanelPlacement(DrawWindow& window, QObject* parent)
    : QObject(parent), m_window(window) {}

PanelPlacement::~PanelPlacement() {
    bringHome(); // the frame belongs to the draw window, whatever holds it now
}

void PanelPlacement::setWindowOwner(WindowOwner* windows) {
    if (m_windows)
        disconnect(m_windows, nullptr, this, nullptr);
    m_windows = windows;
    if (windows)
        connect(windows, &WindowOwner::ownerChanged, this, &PanelPlacement::followOwner);
}

void PanelPlacement::show() {
    place();
    SettingsFrame* frame = m_window.settingsFrame();
    frame->show();
    frame->raise();
    if (frame->isWindow())
        frame->activateWindow();
}

void PanelPlacement::hide() {
    m_window.settingsFrame()->hide();
    bringHome();
}

bool PanelPlacement::isOverConsole() const {
    return m_window.settingsFrame()->isWindow();
}

// The console opened or closed while the panel is open: the panel goes with the operator.
void PanelPlacement::followOwner() {
    if (m_window.settingsFrame()->isHidden())
        bringHome();
    else
        show(); // a new parent hides the frame; it comes back at once
}

void PanelPlacement::place() {
    QWidget* console = m_windows ? m_windows->shownOperatorSurface() : nullptr;
    if (console)
        moveOverConsole(console);
    else
        bringHome();
}

void PanelPlacement::moveOverConsole(QWidget* console) {
    SettingsFrame* frame = m_window.settingsFrame();
    if (frame->parentWidget() != console) {
        if (!frame->isWindow())
            m_homePosition = frame->pos();
        frame->setParent(console, kConsoleToolWindow);
        frame->setScreen(console->screen());
        QRect area(QPoint(), frame->size());
        area.moveCenter(console->frameGeometry().center());
        if (const QScreen* screen = console->screen()) {
            // Whole on the console's screen, even when the console is partly off it.
            const QRect available = screen->availableGeometry();
            area.moveLeft(qBound(available.left(), area.left(), available.right() - area.width()));
            area.moveTop(qBound(available.top(), area.top(), available.bottom() - area.height()));
        }
        frame->move(area.topLeft());
    }
}

void PanelPlacement::bringHome() {
    SettingsFrame* frame = m_window.settingsFrame();
    if (!frame || frame->parentWidget() == &m_window)
        return;
    const bool wasShown = !frame->isHidden();
    frame->setParent(&m_window, Qt::Widget);
    if (m_homePosition)
        frame->move(*m_homePosition);
    frame->setVisible(wasShown);
}
