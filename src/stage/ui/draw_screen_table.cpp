/*
 * The draw screen's control table as a constant array, handed out as a span over that array.
 * DrawWindow::buildControls creates one widget per row in row order, so a later row is created
 * later and, as Qt stacks later siblings above earlier ones, lies above earlier rows where they
 * overlap. The start and stop buttons share one rectangle, and only the start button is shown at
 * first. The prize name row is designed with height 0; createControl gives it one line of its
 * 29-pixel font.
 */
#include "stage/ui/draw_screen_table.h"

#include "stage/control_names.h"

namespace stage {
namespace {

// Opaque ARGB values, read through QColor::fromRgb when each label is made.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kOrange = 0xFFFF8000;
// ControlSpec keeps the alignment as an int; createControl turns it back into Qt::Alignment.
constexpr int kCentre = Qt::AlignCenter;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Tooltip of the start button; the stop button gets the shorter hint below. Only ImageButton rows
// use a hint.
constexpr char kStartHint[] =
    "点击或按下空格键控制抽奖的开始与停止！按下Ctrl可用鼠标拖动按钮到其它位置！";
constexpr char kStopHint[] = "点击或按下空格键控制抽奖的开始与停止！";

// clang-format off
constexpr ControlSpec kControls[] = {
    // name                  kind                  left, top, width, height  shown  face    px  bold   colour   align   text              hint        focus  menu
    {names::kMainTitle,      Kind::TransparentLabel, {24, 20, 976, 90},   true,  "宋体", 64, true,  kWhite,  kCentre, "",               nullptr,    true,  true},
    {names::kSubtitle,       Kind::TransparentLabel, {0, 120, 1024, 60},  true,  "幼圆", 27, true,  kWhite,  kCentre, "",               nullptr,    true,  true},
    {names::kWinners,        Kind::TransparentLabel, {64, 340, 920, 70},  true,  "宋体", 53, true,  kYellow, kCentre, "",               nullptr,    true,  true},
    {names::kCongrats,       Kind::TransparentLabel, {8, 265, 976, 70},   false, "宋体", 48, true,  kYellow, kCentre, "",               nullptr,    true,  true},
    {names::kStartButton,    Kind::ImageButton,      {465, 190, 199, 70}, true,  nullptr, 0, true,  kWhite,  kCentre, "开始",           kStartHint, false, false},
    {names::kStopButton,     Kind::ImageButton,      {465, 190, 199, 70}, false, nullptr, 0, true,  kWhite,  kCentre, "停止",           kStopHint,  false, false},
    {names::kButtonHandle,   Kind::TransparentLabel, {671, 264, 25, 64},  true,  nullptr, 0, false, kWhite,  kCentre, "",               nullptr,    false, false},
    {names::kLevelLabel,     Kind::TransparentLabel, {51, 704, 125, 30},  true,  "宋体", 19, false, kWhite,  kLeft,   "选择奖项等级：", nullptr,    true,  false},
    {names::kLevelSelector,  Kind::LevelSelector,    {180, 704, 108, 30}, true,  "宋体", 17, false, kWhite,  kLeft,   "",               nullptr,    true,  false},
    {names::kProgress,       Kind::TransparentLabel, {296, 704, 48, 30},  true,  "宋体", 19, true,  kOrange, kLeft,   "",               nullptr,    false, true},
    {names::kPrizePicture,   Kind::PictureBox,       {72, 296, 248, 240}, false, nullptr, 0, false, kWhite,  kCentre, "",               nullptr,    true,  true},
    {names::kPrizeName,      Kind::TransparentLabel, {728, 400, 270, 0},  false, nullptr, 29, true, kYellow, kCentre, "",               nullptr,    false, false},
};
// clang-format on

} // namespace

// The span points into the static array, so it stays valid for the whole run and rows can be
// indexed by position.
std::span<const ControlSpec> drawScreenControls() {
    return kControls;
}

} // namespace stage
