#pragma once

#include <QByteArray>
#include <QString>

class ConfigFile;

// The main title and the subtitle of the draw screen, kept in peizhi.a (code-page text).
namespace titles {

enum class Title { Main, Sub };

// Shown when the title was never set: "某某公司现场抽奖仪式".
QByteArray defaultText();

// The stored title; a missing key gives the default, a key stored empty gives the empty text.
QByteArray read(const ConfigFile& config, Title title);

// Stores the title (the empty text included) and marks the file hidden again. On failure
// returns false with a reason in error.
bool write(ConfigFile& config, Title title, const QByteArray& text, QString* error = nullptr);

} // namespace titles
