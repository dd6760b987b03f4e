#pragma once

#include "config/config_keys.h"

#include <QByteArray>
#include <optional>

class ConfigFile;

// The start-up settings that are not prize settings (those are read by prize_settings_file).
namespace startup_settings {

// Only "假" switches the background music off.
bool backgroundMusicOn(const ConfigFile& config);

// A label's stored font: applied as a whole, and only when its colour is stored.
struct StoredFont {
    QByteArray face; // code page
    int pointSize = 0;
    quint32 colour = 0; // 0x00BBGGRR
};
std::optional<StoredFont> storedFont(const ConfigFile& config, const keys::FontKeys& fontKeys);

} // namespace startup_settings
