#pragma once

#include "stage/ui/popup_menu.h"

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <functional>

class PrizePictureBox;
class HotKeys;
class ImageButton;
class InputRules;
class LevelSelector;
class QAction;
class QMenu;
class SettingsFrame;
class TransparentLabel;
class WinnersLabel;

// The stage: the screen-filling main window with its background, its named controls (built
// from the control table, each found by its objectName, see control_names.h), the popup menu
// and the keyboard and mouse rules of the screen. Feature code attaches from outside: it finds
// controls through the accessors or control(), connects to the named entries of menu() and to
// the signals below.
class DrawWindow : public QWidget {
    Q_OBJECT
  public:
    explicit DrawWindow(QWidget* parent = nullptr);
    ~DrawWindow() override;

    // Any control of the window by objectName (names::k...), or null.
    QWidget* control(const char* name) const;

    TransparentLabel* mainTitle() const;
    TransparentLabel* subtitle() const;
    WinnersLabel* winnersLabel() const;
    TransparentLabel* congratsLabel() const;
    TransparentLabel* levelLabel() const;
    TransparentLabel* progressLabel() const;
    TransparentLabel* prizeNameLabel() const;
    TransparentLabel* buttonHandle() const;
    TransparentLabel* switchLabel() const;
    ImageButton* startButton() const;
    ImageButton* stopButton() const;
    LevelSelector* levelSelector() const;
    PrizePictureBox* prizePicture() const;
    SettingsFrame* settingsFrame() const { return m_settingsFrame; }

    // The popup menu "更换" and its named entries (menu().exit, menu().fullScreen, ...).
    const PopupMenu& menu() const { return m_menu; }
    // The screen the window shows on (the operator's choice under "界面大小"); until one is
    // chosen, and while the chosen one is detached, the largest screen other than the primary
    // (the projector of an extended desktop), or the only screen.
    QScreen* stageScreen() const;
    void setStageScreen(QScreen* screen);
    QMenu* popupMenu() const { return m_menu.menu; }
    // Shows the popup menu at a screen position. By default the menu pops up without blocking;
    // setMenuPopper replaces how it is shown (tests).
    void popUpMenuAt(const QPoint& globalPos);
    using MenuPopper = std::function<void(QMenu* menu, const QPoint& globalPos)>;
    void setMenuPopper(MenuPopper popper) { m_popper = std::move(popper); }

    // The background: the picture (bytes of a picture file) stretched over the colour.
    // Empty or undecodable bytes remove the picture. Returns whether the bytes decoded.
    bool setBackgroundPicture(const QByteArray& fileBytes);
    const QByteArray& backgroundPictureData() const { return m_backgroundData; }
    bool hasBackgroundPicture() const { return !m_background.isNull(); }
    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return m_backgroundColour; }

    // Decides whether a close request (the window's close button, Alt+F4) closes the window;
    // without one the window closes.
    using CloseQuery = std::function<bool()>;
    void setCloseQuery(CloseQuery query) { m_closeQuery = std::move(query); }

  signals:
    // setStageScreen() chose a screen.
    void stageScreenChanged();
    // Space pressed while the window or the level selector has the focus and the settings
    // frame is hidden: the start button's action (or the stop while rolling) should run.
    void spaceStartRequested();
    // F1, anywhere in the program.
    void resultsRequested();
    // The operator closed the settings frame with its close mark.
    void settingsFrameClosed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void makeRoomForLevelSelector(int pixels);
    void buildControls();
    QWidget* createControl(int index);
    // Paints the background (picture over colour) of a rectangle of the window with a painter
    // whose origin is at origin in the window's coordinates.
    void paintBackground(QPainter& painter, const QRect& windowRect, const QPoint& origin);

    SettingsFrame* m_settingsFrame = nullptr;
    PopupMenu m_menu;
    QPointer<QScreen> m_stageScreen;
    MenuPopper m_popper;
    CloseQuery m_closeQuery;
    InputRules* m_inputRules = nullptr;
    HotKeys* m_hotKeys = nullptr;

    QByteArray m_backgroundData;
    QPixmap m_background;
    QPixmap m_scaledBackground; // m_background at the window's size, made once per size
    QColor m_backgroundColour;
};
