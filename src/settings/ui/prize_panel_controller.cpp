/*
 * Builds the prize settings panel, hands it to the draw window's settings frame and implements
 * PanelHost by forwarding each request to a window part, to the celebration controller or to the
 * optional DrawState. The panel is created with this controller as its host, so the panel's save
 * and check-box actions come back here. PanelPlacement moves the frame between the draw window and
 * the console, and setWindowOwner gives the same owner to it and to the choice of the password
 * window's parent. The menu action opens a modal password window on the stack, whose login is
 * connected straight to the panel's open.
 */
#include "settings/ui/prize_panel_controller.h"

#include "config/config_file.h"
#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/event_folder.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "platform/ui/window_owner.h"
#include "presentation/ui/celebration_controller.h"
#include "settings/ui/panel_placement.h"
#include "settings/ui/password_window.h"
#include "settings/ui/prize_settings_panel.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/settings_frame.h"

#include <QAction>

namespace {
// Full height of the start and stop buttons when shown; setDrawButtonsHidden switches between this
// and 0 and keeps each button's width.
constexpr int kDrawButtonHeight = 70;
}

PrizePanelController::PrizePanelController(DrawWindow& window, PrizeSettings& settings,
                                           CelebrationController& celebration, ConfigFile& config,
                                           const EventFolder& folder, Services services,
                                           QObject* parent)
    : QObject(parent), m_window(window), m_config(config), m_folder(folder), m_services(services),
      m_celebration(celebration) {
    // The panel is constructed without a Qt parent and is handed to the settings frame on the next
    // line.
    m_panel = new PrizeSettingsPanel(settings, config, folder, services, *this);
    window.settingsFrame()->attachGroupBox(m_panel);
    // The placement is a child of this controller, so it is destroyed with it, and its destructor
    // returns the frame to the draw window.
    m_placement = new PanelPlacement(window, this);
    // The frame hides itself on its close mark; saving ends with it.
    connect(&window, &DrawWindow::settingsFrameClosed, m_panel, &PrizeSettingsPanel::closePanel);

    connect(window.menu().prizeSettings, &QAction::triggered, this,
            &PrizePanelController::openPasswordWindow);
}

PrizePanelController::~PrizePanelController() = default;

void PrizePanelController::setWindowOwner(WindowOwner* windows) {
    m_windows = windows;
    m_placement->setWindowOwner(windows);
}

void PrizePanelController::openPasswordWindow() {
    // The owner's window is used when it gives one, so the password window opens over the console
    // while that is shown; otherwise it opens on the draw window.
    QWidget* owner = m_windows ? m_windows->owner() : nullptr;
    // The dialog lives on the stack only for the length of exec, and its connection to the panel
    // ends when it is destroyed.
    PasswordWindow password(m_config, m_folder, m_services, owner ? owner : &m_window);
    connect(&password, &PasswordWindow::settingsPanelRequested, m_panel, &PrizeSettingsPanel::open);
    password.exec();
}

void PrizePanelController::showPanel() {
    m_placement->show();
}

void PrizePanelController::hidePanel() {
    m_placement->hide();
}

void PrizePanelController::rebuildLevelSelector(const QList<QByteArray>& names) {
    LevelSelector* selector = m_window.levelSelector();
    selector->clearLevels();
    // Names arrive as code-page bytes and are decoded one by one in the given order; duplicates
    // are added as they come.
    for (const QByteArray& name : names)
        selector->addLevel(codec::toUnicode(name));
}

// The typed text survives the rebuild, so the level selected before a save is applied again.
QByteArray PrizePanelController::levelSelectorText() const {
    // The text is encoded back to code-page bytes so the panel can compare it with the model's
    // names.
    return codec::fromUnicode(m_window.levelSelector()->currentText());
}

void PrizePanelController::showLevelPicture(int level) {
    // The panel passes 0 when no level has the selector's name, and the picture box receives that
    // 0 as it is.
    m_window.prizePicture()->showLevelPicture(m_folder, level);
}

void PrizePanelController::setCurrentQuota(int quota) {
    // Without a DrawState the quota is dropped, so the save reaches only the window.
    if (m_drawState)
        m_drawState->setCurrentQuota(quota);
}

void PrizePanelController::setPictureBoxSize(int width, int height) {
    m_window.prizePicture()->resize(width, height);
}

void PrizePanelController::setScrollDelay(int milliseconds) {
    if (m_drawState)
        m_drawState->setScrollDelay(milliseconds);
}

void PrizePanelController::hidePictureBox() {
    m_window.prizePicture()->hide();
    // The prize's name shows exactly when its picture does: never a name without a picture.
    m_window.prizeNameLabel()->hide();
}

void PrizePanelController::setDrawButtonsHidden(bool hidden) {
    // With hidden true the height is 0, with false it is 70; a button 120 pixels wide stays 120
    // wide either way.
    const int height = hidden ? 0 : kDrawButtonHeight;
    for (ImageButton* button : {m_window.startButton(), m_window.stopButton()})
        button->resize(button->width(), height);
}

void PrizePanelController::closeCelebration() {
    // Reached when the disable-effects box is clicked, whichever way it turns, after its key has
    // been written.
    m_celebration.cancel();
}
