/*
 * Applies the stored configuration to the draw window, its settings panel and the draw state at
 * start-up. Each group of keys is handled by prize_settings_file or stage_look, and the results
 * they return are mirrored onto widgets: the draw options give whether the draw buttons are
 * hidden, and the picture size gives the panel its box size.
 */
#include "app/ui/window_configuration.h"

#include "app/startup_settings.h"
#include "app/ui/program_parts.h"
#include "app/ui/stage_look.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"
#include "platform/ui/colorref.h"
#include "platform/ui/transparent_label.h"
#include "settings/prize_settings_file.h"
#include "settings/ui/prize_panel_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_controller.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/winners_label.h"

#include <QAction>

namespace window_configuration {
namespace {

void applyFont(const ConfigFile& config, QWidget* label, const keys::FontKeys& fontKeys) {
    // Without a stored font the label keeps its current font and colour.
    const auto stored = startup_settings::storedFont(config, fontKeys);
    if (!stored)
        return;
    // Only face, size and colour are stored; the label keeps its designed weight and style.
    QFont font = label->font();
    const QString face = codec::toUnicode(stored->face);
    // An empty face or a size of 0 or less keeps that part of the label's current font; the colour
    // is always set when a font is stored.
    if (!face.isEmpty())
        font.setFamilies({face});
    if (stored->pointSize > 0)
        font.setPointSize(stored->pointSize);
    label->setFont(font);
    setTextColour(label, colourFromColorref(stored->colour));
}

// The flag and both menu check marks are set together, so exactly one of the two music entries
// ends up checked.
void applyMusicSwitch(DrawWindow& window, PrizeSettings& settings, bool musicOn) {
    settings.setFlag(PrizeSettings::Flag::MusicOn, musicOn);
    window.menu().musicOn->setChecked(musicOn);
    window.menu().musicOff->setChecked(!musicOn);
}

// Shown together when the box holds picture data, hidden together otherwise (at start-up no
// picture is loaded yet).
void applyPictureBox(DrawWindow& window, PrizePanelController& panel, QSize size) {
    PrizePictureBox* picture = window.prizePicture();
    const bool hasData = !picture->pictureBytes().isEmpty();
    picture->setVisible(hasData);
    window.prizeNameLabel()->setVisible(hasData);
    panel.setPictureBoxSize(size.width(), size.height());
}

} // namespace

void apply(const ProgramParts& program) {
    DrawWindow& window = program.window;
    const ConfigFile& config = program.config;
    PrizeSettings& settings = program.settings;

    program.layoutController.applyStoredWindowMode();

    prize_settings_file::applyDisplayOptions(config, settings);
    stage_look::applyBackgroundColour(window, config);
    prize_settings_file::applyMasking(config, settings);

    prize_settings_file::applyDesignatedWinners(config, settings);

    // applyDrawOptions also writes into the engine's draw state and reports whether the draw
    // buttons are hidden, which the panel then applies.
    const bool hideButtons =
        prize_settings_file::applyDrawOptions(config, settings, program.engine.state());
    program.prizePanel.setDrawButtonsHidden(hideButtons);

    prize_settings_file::applyLevels(config, settings);

    applyMusicSwitch(window, settings, startup_settings::backgroundMusicOn(config));

    applyPictureBox(window, program.prizePanel,
                    prize_settings_file::applyPictureSize(config, settings));

    applyFont(config, window.mainTitle(), keys::kMainTitleFont);
    applyFont(config, window.subtitle(), keys::kSubtitleFont);
    applyFont(config, window.winnersLabel(), keys::kWinnerFont);
    applyFont(config, window.congratsLabel(), keys::kCongratsFont);
}

} // namespace window_configuration
