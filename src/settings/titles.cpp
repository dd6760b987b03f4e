/*
 * Reads and writes the main title and subtitle under their two config keys, falling back to a
 * fixed code-page default when a title is not stored; write marks the file hidden after every
 * attempt, whether or not it succeeded.
 */
#include "settings/titles.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/text_codec.h"

namespace titles {
namespace {
const ConfigKey& keyOf(Title title) {
    return title == Title::Main ? keys::kMainTitle : keys::kSubtitle;
}
} // namespace

QByteArray defaultText() {
    return codec::cp("某某公司现场抽奖仪式");
}

QByteArray read(const ConfigFile& config, Title title) {
    return config.read(keyOf(title), defaultText());
}

bool write(ConfigFile& config, Title title, const QByteArray& text, QString* error) {
    const bool written = config.write(keyOf(title), text, error);
    config.setHidden();
    return written;
}

} // namespace titles
