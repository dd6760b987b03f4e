#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

class DrawWindow;
class QWidget;
class WindowOwner;

// Where the prize settings frame shows. As designed it is a frame on the draw window. While the
// operator's console is shown it becomes a small tool window of the console instead, centred
// over it, so the operator edits the settings on the laptop and nothing but the show reaches
// the projector. The frame keeps its controls and their names in both places; it goes back to
// the draw window, where it stood, when it is hidden or the console closes.
class PanelPlacement : public QObject {
    Q_OBJECT
  public:
    explicit PanelPlacement(DrawWindow& window, QObject* parent = nullptr);
    ~PanelPlacement() override;

    // Until one is given, the frame stays on the draw window.
    void setWindowOwner(WindowOwner* windows);

    void show();
    void hide();
    // The frame is a window of the console now.
    bool isOverConsole() const;

  private:
    void followOwner();
    void place();
    void moveOverConsole(QWidget* console);
    void bringHome();

    DrawWindow& m_window;
    QPointer<WindowOwner> m_windows;
    std::optional<QPoint> m_homePosition; // where the frame stood on the draw window
};
