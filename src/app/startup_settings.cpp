/*
 * Reads two start-up settings from the configuration file: whether background music plays, and a
 * label's stored font, which is given only when its colour key holds text.
 */
#include "app/startup_settings.h"

#include "config/config_file.h"
#include "platform/conversions.h"

namespace startup_settings {
bool backgroundMusicOn(const ConfigFile& config) {
    // Any stored value other than the text for false, an empty one included, leaves the music on.
    return config.read(keys::kBackgroundMusic) != conversions::boolToText(false);
}

std::optional<StoredFont> storedFont(const ConfigFile& config, const keys::FontKeys& fontKeys) {
    const QByteArray colour = config.read(fontKeys.colour);
    if (colour.isEmpty())
        return std::nullopt;
    StoredFont font;
    font.face = config.read(fontKeys.face);
    font.pointSize = conversions::textToInt(config.read(fontKeys.size));
    font.colour = quint32(conversions::textToInt(colour));
    return font;
}

} // namespace startup_settings
