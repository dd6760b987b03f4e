#pragma once

#include "config/config_keys.h"

#include <QByteArray>
#include <QSize>
#include <optional>

class ConfigFile;
class DrawState;
class PrizeSettings;

// How start-up carries peizhi.a into the live prize settings and the draw state. Each function
// is one step of the start-up configuration and reads its keys afresh; most values apply only
// when stored, so a missing key leaves the designed value in place.
namespace startup_settings {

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

// Only "假" switches the background music off.
bool backgroundMusicOn(const ConfigFile& config);

// 奖品图片宽 and 奖品图片高 as a pair when the width is stored; then, in every case, the
// picture box size the settings give.
QSize applyPictureSize(const ConfigFile& config, PrizeSettings& settings);

// A label's stored font: applied as a whole, and only when its colour is stored.
struct StoredFont {
    QByteArray face; // code page
    int pointSize = 0;
    quint32 colour = 0; // 0x00BBGGRR
};
std::optional<StoredFont> storedFont(const ConfigFile& config, const keys::FontKeys& fontKeys);

} // namespace startup_settings
