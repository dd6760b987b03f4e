#pragma once

// objectNames of the draw window's controls. Other code finds a control with
// DrawWindow::control(names::kMainTitle) or findChild.
namespace names {
inline constexpr char kMainTitle[] = "透明标签_主标题";
inline constexpr char kSubtitle[] = "透明标签_副标题";
inline constexpr char kWinners[] = "透明标签_中奖人";
inline constexpr char kCongrats[] = "透明标签_恭喜";
inline constexpr char kStartButton[] = "超级按钮_开始";
inline constexpr char kStopButton[] = "超级按钮_停止";
inline constexpr char kButtonHandle[] = "透明标签_按钮移动";
inline constexpr char kLevelLabel[] = "透明标签_奖项等级";
inline constexpr char kLevelSelector[] = "组合框1";
inline constexpr char kProgress[] = "透明标签_抽取进度";
inline constexpr char kPrizePicture[] = "动画框_奖品图片";
inline constexpr char kPrizeName[] = "透明标签_奖品名称";
inline constexpr char kSwitchLabel[] = "透明标签_开关";

// The prize settings frame and its fixed parts; the panel's fields live in kSettingsGroup.
inline constexpr char kSettingsFrame[] = "外形框1";
inline constexpr char kSettingsIcon[] = "图片框1";
inline constexpr char kSettingsTitle[] = "透明标签2";
inline constexpr char kSettingsHeader[] = "透明标签1";
inline constexpr char kSettingsClose[] = "标签8";
inline constexpr char kSettingsGroup[] = "分组框1";
} // namespace names
