#pragma once

#include "stage/layout_positions.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>

class ConfigFile;
class DrawWindow;
class QMouseEvent;
class QWidget;

// Ctrl + left button on a movable control of the draw screen drags it: the control follows the
// mouse until the button is released, and then its position is written at once to peizhi.a.
// Only exactly Ctrl counts (with Shift, Alt or Meta nothing moves). Dragging the start button or
// its handle moves the start button; the handle and the stop button follow it. Without Ctrl a
// press passes on untouched: the window's own rules give the focus back to the start button, a
// plain click on the start button starts the draw, a right press opens the popup menu. Escape
// during a drag puts the control back where it was and writes nothing.
class ControlDragger : public QObject {
    Q_OBJECT
  public:
    ControlDragger(DrawWindow& window, ConfigFile& config, QObject* parent = nullptr);
    ~ControlDragger() override;

    bool isDragging() const { return m_dragging; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget* source, layout::Element element);
    bool onPress(layout::Element element, QMouseEvent* event);
    void follow(const QPoint& globalPos);
    bool onEventDuringDrag(QEvent* event);
    void finish();
    void cancel();
    void endDrag();
    // The control that moves and the ones that follow it.
    QList<QWidget*> affectedWidgets() const;
    void keepFollowersInPlace();
    void focusStartButton();

    DrawWindow& m_window;
    ConfigFile& m_config;
    QHash<QObject*, layout::Element> m_sources;

    // The drag under way: which element, the control that moves, where it and the mouse were
    // when the button went down (screen coordinates for the mouse, since the control moves away
    // under it).
    bool m_dragging = false;
    layout::Element m_element = layout::Element::MainTitle;
    QPointer<QWidget> m_moved;
    QPoint m_startPos;
    QPoint m_startGlobal;
    QList<QPair<QPointer<QWidget>, QPoint>> m_placesBefore; // for Escape
};
