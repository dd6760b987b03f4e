#pragma once

// Every key of peizhi.a, named once. Section and key names are UTF-8 literals here and are
// converted to the code page by ConfigFile.
struct ConfigKey {
    const char* section;
    const char* name;
};

namespace keys {

// Section zbt: titles and options.
inline constexpr ConfigKey kMainTitle{"zbt", "zbt"};
inline constexpr ConfigKey kSubtitle{"zbt", "fbt"};
inline constexpr ConfigKey kResultsTitle{"zbt", "cjjgbt"};
inline constexpr ConfigKey kWindowMode{"zbt", "界面大小"};
// The name of the screen the draw window shows on (the projector of an extended desktop);
// missing, or naming a screen that is not attached, means the primary screen.
inline constexpr ConfigKey kStageScreen{"zbt", "显示屏幕"};
inline constexpr ConfigKey kRowMode{"zbt", "显示方式"};
inline constexpr ConfigKey kDisableEffects{"zbt", "禁用特效"};
inline constexpr ConfigKey kAutoStop{"zbt", "自动停止"};
inline constexpr ConfigKey kMaskEnabled{"zbt", "屏蔽启用"};
inline constexpr ConfigKey kMaskLeft{"zbt", "屏蔽左"};
inline constexpr ConfigKey kMaskRight{"zbt", "屏蔽右"};
inline constexpr ConfigKey kMaskChars{"zbt", "屏蔽字符"};
inline constexpr ConfigKey kScrollSpeed{"zbt", "滚动速度"};
inline constexpr ConfigKey kAllowRepeats{"zbt", "是否允许重复"};
inline constexpr ConfigKey kHideButtons{"zbt", "不显示按钮"};
inline constexpr ConfigKey kBackgroundMusic{"zbt", "背景音乐"};
inline constexpr ConfigKey kPictureWidth{"zbt", "奖品图片宽"};
inline constexpr ConfigKey kPictureHeight{"zbt", "奖品图片高"};
inline constexpr ConfigKey kResultsAlignment{"zbt", "对齐方式"};
inline constexpr ConfigKey kPassword{"zbt", "password"};
// Where the results were exported last: the folder and the format ("txt", "xlsx", "csv").
inline constexpr ConfigKey kExportFolder{"zbt", "导出文件夹"};
inline constexpr ConfigKey kExportFormat{"zbt", "导出格式"};

// Section zbt: the eight prize levels, index 0 = level 1 (special prize).
inline constexpr ConfigKey kLevelName[8] = {{"zbt", "特等奖"}, {"zbt", "一等奖"}, {"zbt", "二等奖"},
                                            {"zbt", "三等奖"}, {"zbt", "四等奖"}, {"zbt", "五等奖"},
                                            {"zbt", "六等奖"}, {"zbt", "七等奖"}};
inline constexpr ConfigKey kLevelQuota[8] = {
    {"zbt", "特等奖人数"}, {"zbt", "一等奖人数"}, {"zbt", "二等奖人数"}, {"zbt", "三等奖人数"},
    {"zbt", "四等奖人数"}, {"zbt", "五等奖人数"}, {"zbt", "六等奖人数"}, {"zbt", "七等奖人数"}};
inline constexpr ConfigKey kLevelPerDraw[8] = {
    {"zbt", "特等奖一次抽取人数"}, {"zbt", "一等奖一次抽取人数"}, {"zbt", "二等奖一次抽取人数"},
    {"zbt", "三等奖一次抽取人数"}, {"zbt", "四等奖一次抽取人数"}, {"zbt", "五等奖一次抽取人数"},
    {"zbt", "六等奖一次抽取人数"}, {"zbt", "七等奖一次抽取人数"}};

// Section zbt: designated winners, encoded. kDesignated[slot][level index]; slot 0 is the
// level's last winner (keys a..h), slot 1 the second to last (i..p), slot 2 the third to
// last (q..x).
inline constexpr ConfigKey kDesignated[3][8] = {{{"zbt", "a"},
                                                 {"zbt", "b"},
                                                 {"zbt", "c"},
                                                 {"zbt", "d"},
                                                 {"zbt", "e"},
                                                 {"zbt", "f"},
                                                 {"zbt", "g"},
                                                 {"zbt", "h"}},
                                                {{"zbt", "i"},
                                                 {"zbt", "j"},
                                                 {"zbt", "k"},
                                                 {"zbt", "l"},
                                                 {"zbt", "m"},
                                                 {"zbt", "n"},
                                                 {"zbt", "o"},
                                                 {"zbt", "p"}},
                                                {{"zbt", "q"},
                                                 {"zbt", "r"},
                                                 {"zbt", "s"},
                                                 {"zbt", "t"},
                                                 {"zbt", "u"},
                                                 {"zbt", "v"},
                                                 {"zbt", "w"},
                                                 {"zbt", "x"}}};

// Section yanse: fonts (face, size, colour) and colours.
struct FontKeys {
    ConfigKey face;
    ConfigKey size;
    ConfigKey colour;
};
inline constexpr FontKeys kMainTitleFont{
    {"yanse", "主标题字体"}, {"yanse", "主标题字体大小"}, {"yanse", "主标题字体颜色"}};
inline constexpr FontKeys kSubtitleFont{
    {"yanse", "副标题字体"}, {"yanse", "副标题字体大小"}, {"yanse", "副标题字体颜色"}};
inline constexpr FontKeys kWinnerFont{
    {"yanse", "中奖人字体"}, {"yanse", "中奖人字体大小"}, {"yanse", "中奖人字体颜色"}};
inline constexpr FontKeys kCongratsFont{
    {"yanse", "恭喜字体"}, {"yanse", "恭喜字体大小"}, {"yanse", "恭喜字体颜色"}};
inline constexpr FontKeys kResultsFont{
    {"yanse", "结果字体"}, {"yanse", "结果字体大小"}, {"yanse", "结果字体颜色"}};
inline constexpr FontKeys kResultsTitleFont{
    {"yanse", "结果标题字体"}, {"yanse", "结果标题字体大小"}, {"yanse", "结果标题字体颜色"}};
inline constexpr ConfigKey kWindowBackground{"yanse", "界面背景颜色"};
inline constexpr ConfigKey kResultsBackground{"yanse", "结果背景颜色"};

// Section weizhi: the screen size at which the positions were saved.
inline constexpr ConfigKey kScreenWidth{"weizhi", "屏幕宽度"};
inline constexpr ConfigKey kScreenHeight{"weizhi", "屏幕高度"};

// Section zweizhi: saved control positions.
struct PositionKeys {
    ConfigKey left;
    ConfigKey top;
};
inline constexpr PositionKeys kMainTitlePos{{"zweizhi", "标签1左边"}, {"zweizhi", "标签1顶边"}};
inline constexpr PositionKeys kSubtitlePos{{"zweizhi", "标签2左边"}, {"zweizhi", "标签2顶边"}};
inline constexpr PositionKeys kWinnerPos{{"zweizhi", "标签_中奖人左边"},
                                         {"zweizhi", "标签_中奖人顶边"}};
inline constexpr PositionKeys kCongratsPos{{"zweizhi", "透明标签_恭喜左边"},
                                           {"zweizhi", "透明标签_恭喜顶边"}};
inline constexpr PositionKeys kLevelSelectorPos{{"zweizhi", "组合框1左边"},
                                                {"zweizhi", "组合框1顶边"}};
inline constexpr PositionKeys kProgressPos{{"zweizhi", "透明标签_抽取进度左边"},
                                           {"zweizhi", "透明标签_抽取进度顶边"}};
inline constexpr PositionKeys kLevelLabelPos{{"zweizhi", "透明标签_奖项等级左边"},
                                             {"zweizhi", "透明标签_奖项等级顶边"}};
inline constexpr PositionKeys kStartButtonPos{{"zweizhi", "超级按钮_开始左边"},
                                              {"zweizhi", "超级按钮_开始顶边"}};
inline constexpr PositionKeys kStopButtonPos{{"zweizhi", "超级按钮_停止左边"},
                                             {"zweizhi", "超级按钮_停止顶边"}};
inline constexpr PositionKeys kButtonHandlePos{{"zweizhi", "透明标签_按钮移动左边"},
                                               {"zweizhi", "透明标签_按钮移动顶边"}};
inline constexpr PositionKeys kPicturePos{{"zweizhi", "动画框_奖品图片左边"},
                                          {"zweizhi", "动画框_奖品图片顶边"}};

// Section jindu: drawn count of each level, index 0 = level 1.
inline constexpr ConfigKey kDrawnCount[8] = {
    {"jindu", "计数1"}, {"jindu", "计数2"}, {"jindu", "计数3"}, {"jindu", "计数4"},
    {"jindu", "计数5"}, {"jindu", "计数6"}, {"jindu", "计数7"}, {"jindu", "计数8"}};

} // namespace keys
