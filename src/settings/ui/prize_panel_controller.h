#pragma once

#include "platform/event_folder.h"
#include "platform/services.h"
#include "settings/ui/panel_host.h"

#include <QObject>

class CelebrationController;
class ConfigFile;
class EventFolder;
class DrawState;
class DrawWindow;
class PanelPlacement;
class PrizeSettings;
class PrizeSettingsPanel;
class QWidget;
class WindowOwner;

// Puts the prize settings panel into the draw window's settings frame and carries out what the
// panel asks of the window: the level selector, the prize picture box, the draw buttons, the
// frame's visibility and closing the celebration. The menu entry "奖项设置" opens the password
// window, whose login opens the panel. Both open where the program's windows open: over the
// operator's console while it is shown (the panel as a tool window there), else on the draw
// window.
class PrizePanelController : public QObject, public PanelHost {
    Q_OBJECT
  public:
    PrizePanelController(DrawWindow& window, PrizeSettings& settings,
                         CelebrationController& celebration, ConfigFile& config,
                         const EventFolder& folder, Services services, QObject* parent = nullptr);
    ~PrizePanelController() override;

    PrizeSettingsPanel& panel() const { return *m_panel; }

    // The draw state that takes the current quota and the scroll delay when the settings are
    // saved. Until one is given, a save changes only the window.
    void setDrawState(DrawState* state) { m_drawState = state; }
    // Where the password window and the panel open. Until one is given, on the draw window.
    void setWindowOwner(WindowOwner* windows);
    PanelPlacement& placement() const { return *m_placement; }

    // The menu entry "奖项设置": the password window, modal.
    void openPasswordWindow();

    // PanelHost
    void showPanel() override;
    void rebuildLevelSelector(const QList<QByteArray>& names) override;
    QByteArray levelSelectorText() const override;
    void showLevelPicture(int level) override;
    void setCurrentQuota(int quota) override;
    void setPictureBoxSize(int width, int height) override;
    void hidePanel() override;
    void setScrollDelay(int milliseconds) override;
    void hidePictureBox() override;
    void setDrawButtonsHidden(bool hidden) override;
    void closeCelebration() override;

  private:
    DrawWindow& m_window;
    ConfigFile& m_config;
    EventFolder m_folder;
    Services m_services;
    PrizeSettingsPanel* m_panel = nullptr;
    PanelPlacement* m_placement = nullptr;
    WindowOwner* m_windows = nullptr;
    CelebrationController& m_celebration;
    DrawState* m_drawState = nullptr;
};
