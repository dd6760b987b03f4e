#pragma once

#include "draw/prize_settings.h"
#include "platform/event_folder.h"

#include <QGroupBox>
#include <array>

class ConfigFile;
class Dialogs;
class PanelHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
struct Services;

// The prize settings group box `分组框1`: the eight prize levels (name, quota, winners per
// draw, picture) and the draw options. Every edit goes straight into the live PrizeSettings
// model, and the panel follows changes that others make to the model. The four display check
// boxes write their keys when clicked; everything else reaches peizhi.a through save().
// The designated winners live only in the model: the panel never shows them.
class PrizeSettingsPanel : public QGroupBox {
    Q_OBJECT
  public:
    static constexpr int kPictureStateIntervalMs = 200;

    PrizeSettingsPanel(PrizeSettings& model, ConfigFile& config, const EventFolder& folder,
                       const Services& services, PanelHost& host, QWidget* parent = nullptr);

    // Password login: the frame and the panel become visible and saving is possible.
    void open();
    // Close mark: the frame hides and saving is no longer possible.
    void closePanel();
    bool isSaveEnabled() const;

    // The save button's action: writes the settings, applies them to the draw window and
    // confirms with a message.
    void save();
    // The browse and clear buttons of a level (1..8).
    void choosePicture(int level);
    void clearPicture(int level);
    // One tick of the picture-state timer: "《有"/"《无" per level; keeps the frame on top.
    void refreshPictureState();

    // The prize picture file of a level (1..8) in the event folder.
    QString picturePath(int level) const;

  signals:
    // After the check box was clicked and its key written (the new state).
    void rowModeClicked(bool rowMode);
    void effectsDisabledClicked(bool disabled);
    void buttonsHiddenClicked(bool hidden);
    void maskingClicked(bool enabled);
    // After a save finished (message confirmed).
    void saved();

  private:
    void buildLevelRows();
    void buildOptions();
    void buildMaskingLine();
    QLineEdit* addEdit(const char* name, const QRect& geometry);
    QLabel* addLabel(const char* name, const QRect& geometry, const char* caption);
    QCheckBox* addCheckBox(const char* name, const QRect& geometry, const char* caption);
    void bindLevelEdit(QLineEdit* edit, int level, PrizeSettings::LevelField field);
    void bindOptionEdit(QLineEdit* edit, PrizeSettings::Option option);
    void bindFlagBox(QCheckBox* box, PrizeSettings::Flag flag);
    void syncFromModel();

    // Returns the first write failure, or the empty text.
    QString writeSettings();
    void applyToDrawWindow(const QString& saveError);
    void onRowModeClicked(bool checked);
    void onEffectsClicked(bool checked);
    void onButtonsClicked(bool checked);
    void onMaskingClicked(bool checked);

    PrizeSettings& m_model;
    ConfigFile& m_config;
    EventFolder m_folder;
    Dialogs& m_dialogs;
    PanelHost& m_host;

    std::array<QLineEdit*, PrizeSettings::kLevels> m_names{};
    std::array<QLineEdit*, PrizeSettings::kLevels> m_quotas{};
    std::array<QLineEdit*, PrizeSettings::kLevels> m_perDraws{};
    std::array<QPushButton*, PrizeSettings::kLevels> m_browseButtons{};
    std::array<QPushButton*, PrizeSettings::kLevels> m_clearButtons{};
    std::array<QLineEdit*, 7> m_optionEdits{};
    std::array<QCheckBox*, 5> m_flagBoxes{};
    QPushButton* m_saveButton = nullptr;
    QTimer* m_pictureTimer = nullptr;
    bool m_syncing = false;
};
