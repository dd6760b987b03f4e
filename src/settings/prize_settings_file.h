#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <array>

class ConfigFile;
class DrawState;
class PrizeSettings;

// What an initialisation keeps: the prize levels and draw options as they stand in the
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

// The one place where the prize settings meet peizhi.a: read at start, written from the
// settings panel and at exit, and written fresh by an initialisation. Which stored values
// apply, and which are left as designed, is decided here and nowhere else.
namespace prize_settings_file {

// Reading, one start-up step each; every function reads its keys afresh.
// 显示方式 ("真" ticks the row display), 禁用特效, and 自动停止 when stored.
void applyDisplayOptions(const ConfigFile& config, PrizeSettings& settings);
// 屏蔽启用, then 屏蔽左, 屏蔽右 and 屏蔽字符 together, only when 屏蔽左 is stored.
void applyMasking(const ConfigFile& config, PrizeSettings& settings);
// The designated winners a..x, decoded from their stored form; a missing key means none.
void applyDesignatedWinners(const ConfigFile& config, PrizeSettings& settings);
// The eight per-draw counts together, only when the special prize's is stored; 滚动速度 as the
// scroll delay (30 ms when not stored); 是否允许重复; 不显示按钮. Returns whether the start
// and stop buttons are to be hidden.
bool applyDrawOptions(const ConfigFile& config, PrizeSettings& settings, DrawState& state);
// The eight quotas, then the eight names, whether stored or not: a missing key empties the field.
void applyLevels(const ConfigFile& config, PrizeSettings& settings);
// 奖品图片宽 and 奖品图片高 as a pair when the width is stored; then, in every case, the
// picture box size the settings give.
QSize applyPictureSize(const ConfigFile& config, PrizeSettings& settings);

// Writing.
// What the panel's save button stores, each value exactly as typed. Returns the first
// failure (empty when every key was written).
QString writePanelValues(ConfigFile& config, const PrizeSettings& settings);
// The masking switch and its three values.
void writeMasking(ConfigFile& config, const PrizeSettings& settings, bool enabled);

// Initialisation.
// The new peizhi.a as written in one piece: "[zbt]", the 8 quotas, 8 names, 8 per-draw
// counts, "zbt=" and "fbt=", CR LF between lines and none after the last.
QByteArray freshConfigText(const InitialisationValues& values);
// The nine draw options an initialisation adds to the fresh file through the key access.
// Stops at the first failure and returns false with its reason.
bool writeInitialOptions(ConfigFile& config, const InitialisationValues& values, QString* reason);

} // namespace prize_settings_file
