#include "stage/ui/control_dragger.h"

#include "config/config_file.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_elements.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/settings_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using layout::Element;

namespace {

constexpr Qt::KeyboardModifiers kChordKeys =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

bool exactlyCtrl(const QMouseEvent* event) {
    return (event->modifiers() & kChordKeys) == Qt::ControlModifier;
}

// Clicking these gives the focus back to the start button before anything else, so that the
// space key keeps working whatever the click turns out to be.
bool focusesStartFirst(Element element) {
    switch (element) {
    case Element::MainTitle:
    case Element::Subtitle:
    case Element::Winners:
    case Element::Congrats:
    case Element::LevelLabel:
    case Element::LevelSelector:
        return true;
    default:
        return false;
    }
}

} // namespace

ControlDragger::ControlDragger(DrawWindow& window, ConfigFile& config, QObject* parent)
    : QObject(parent), m_window(window), m_config(config) {
    for (Element element : {Element::MainTitle, Element::Subtitle, Element::Winners,
                            Element::Congrats, Element::LevelLabel, Element::LevelSelector,
                            Element::Progress, Element::Picture, Element::StartButton})
        watch(layout::widgetOf(window, element), element);
    // The handle moves the start button; the selector's typed text sits in its own edit line.
    watch(layout::widgetOf(window, Element::ButtonHandle), Element::StartButton);
    if (LevelSelector* selector = window.levelSelector())
        watch(selector->lineEdit(), Element::LevelSelector);
}

ControlDragger::~ControlDragger() {
    if (isDragging())
        QApplication::restoreOverrideCursor();
}

void ControlDragger::watch(QWidget* source, Element element) {
    if (!source)
        return;
    source->installEventFilter(this);
    m_sources.insert(source, element);
}

bool ControlDragger::eventFilter(QObject* watched, QEvent* event) {
    if (isDragging() && onEventDuringDrag(event))
        return true;
    const auto source = m_sources.constFind(watched);
    if (source == m_sources.constEnd())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return onPress(*source, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: {
        if (!isDragging())
            return false;
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() & Qt::LeftButton)
            follow(move->globalPosition().toPoint());
        else
            finish(); // the release went elsewhere
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!isDragging())
            return false;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            finish();
        }
        return true;
    default:
        return false;
    }
}

bool ControlDragger::onPress(Element element, QMouseEvent* event) {
    if (isDragging()) {
        // A second button during a drag changes nothing; the drag ends with the left release.
        return true;
    }
    if (event->button() != Qt::LeftButton || !exactlyCtrl(event))
        return false; // the window's own rules see the press
    if (focusesStartFirst(element))
        focusStartButton();

    m_dragging = true;
    m_element = element;
    m_moved = layout::widgetOf(m_window, element);
    m_startPos = m_moved->pos();
    m_placesBefore.clear();
    for (QWidget* widget : affectedWidgets())
        m_placesBefore.append({widget, widget->pos()});
    m_startGlobal = event->globalPosition().toPoint();
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    // Escape and switching away reach the application, not the dragged control.
    qApp->installEventFilter(this);
    return true; // no click, no list, no text selection: the press belongs to the drag
}

bool ControlDragger::onEventDuringDrag(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        cancel();
        return true;
    case QEvent::ApplicationDeactivate:
        // The release may never come back to this program: the drag ends where it is.
        finish();
        return false;
    default:
        return false;
    }
}

void ControlDragger::cancel() {
    for (const auto& [widget, pos] : std::as_const(m_placesBefore)) {
        if (widget)
            widget->move(pos);
    }
    endDrag();
}

QList<QWidget*> ControlDragger::affectedWidgets() const {
    switch (m_element) {
    case Element::StartButton:
        return {layout::widgetOf(m_window, Element::StartButton),
                layout::widgetOf(m_window, Element::StopButton),
                layout::widgetOf(m_window, Element::ButtonHandle)};
    case Element::Picture:
        return {layout::widgetOf(m_window, Element::Picture), m_window.prizeNameLabel()};
    default:
        return {layout::widgetOf(m_window, m_element)};
    }
}

void ControlDragger::endDrag() {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_dragging = false;
}

void ControlDragger::follow(const QPoint& globalPos) {
    if (!m_moved)
        return;
    m_moved->move(m_startPos + (globalPos - m_startGlobal));
    keepFollowersInPlace();
}

void ControlDragger::keepFollowersInPlace() {
    if (m_element == Element::StartButton)
        layout::alignButtonGroup(m_window);
    else if (m_element == Element::Picture)
        layout::placePrizeNameAbovePicture(m_window);
}

void ControlDragger::finish() {
    endDrag();
    if (!m_moved)
        return;
    keepFollowersInPlace();

    const auto writeOf = [&](Element element) {
        layout::writePosition(m_config, {element, layout::widgetOf(m_window, element)->pos()});
    };
    if (m_element == Element::StartButton) {
        for (Element element : {Element::StartButton, Element::StopButton, Element::ButtonHandle})
            writeOf(element);
    } else {
        writeOf(m_element);
    }

    // What a drag leaves on top: the settings frame stays above a label dragged across it,
    // and the draw controls above the winners label.
    QWidget* frame = m_window.settingsFrame();
    switch (m_element) {
    case Element::MainTitle:
    case Element::Subtitle:
        frame->raise();
        break;
    case Element::Winners:
        frame->raise();
        for (Element element : {Element::LevelSelector, Element::StartButton, Element::StopButton})
            layout::widgetOf(m_window, element)->raise();
        break;
    case Element::Congrats:
        frame->raise();
        layout::widgetOf(m_window, Element::LevelSelector)->raise();
        break;
    case Element::Picture:
        focusStartButton();
        break;
    default:
        break;
    }
}

void ControlDragger::focusStartButton() {
    if (QWidget* start = layout::widgetOf(m_window, Element::StartButton))
        start->setFocus(Qt::MouseFocusReason);
}
