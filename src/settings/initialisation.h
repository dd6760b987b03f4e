#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class ConfigFile;
class EventFolder;
class PrizeSettings;

// What survives an initialisation: the prize levels and draw options as they stand in the
// settings panel (saved or not) and the two titles as shown. Code-page text.
struct InitialisationValues {
    std::array<QByteArray, 8> names;   // level 1 (special prize) first
    std::array<QByteArray, 8> quotas;  //
    std::array<QByteArray, 8> perDraw; //
    QByteArray mainTitle;
    QByteArray subtitle;
    QByteArray scrollSpeed;
    bool allowRepeats = false;
    QByteArray pictureWidth;
    QByteArray pictureHeight;
    bool hideButtons = false;
    bool maskEnabled = false;
    QByteArray maskLeft;
    QByteArray maskRight;
    QByteArray maskChars;

    static InitialisationValues from(const PrizeSettings& settings, const QByteArray& mainTitle,
                                     const QByteArray& subtitle);
};

namespace initialisation {

// The new peizhi.a as written in one piece: "[zbt]", the 8 quotas, 8 names, 8 per-draw
// counts, "zbt=" and "fbt=", CR LF between lines and none after the last.
QByteArray freshConfigText(const InitialisationValues& values);

// Resets the event folder for a new event: peizhi.a is replaced by freshConfigText() and the
// nine draw options are added through the key access; the progress file, the results file,
// the background backup and every name in extraFiles (relative names) are deleted, and the
// background picture becomes the backup. Missing files are skipped. The new configuration is
// written first, so a failure there leaves everything as it was. On failure returns false
// with the reasons in error.
bool resetEventFolder(const EventFolder& folder, ConfigFile& config,
                      const InitialisationValues& values, const QStringList& extraFiles,
                      QString* error);

} // namespace initialisation
