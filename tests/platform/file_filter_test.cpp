#include "platform/file_filter.h"

#include <gtest/gtest.h>

TEST(FileFilter, DescriptionAndPatternPairsBecomeQtFilters) {
    struct Case {
        const char* windowsForm;
        const char* qtForm;
    };
    const Case cases[] = {
        {"图形文件(*.jpg)|*.jpg", "图形文件(*.jpg)"},
        {"音乐文件(*.mp3)|*.mp3", "音乐文件(*.mp3)"},
        {"图片|*.jpg;*.png", "图片 (*.jpg *.png)"},
        {"图片(*.jpg;*.png)|*.jpg;*.png", "图片(*.jpg *.png)"},
        {"图形文件(*.jpg)|*.jpg|所有文件|*.*", "图形文件(*.jpg);;所有文件 (*.*)"},
        {"|*.txt", "(*.txt)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsForm);
        EXPECT_EQ(toQtFileFilter(QString::fromUtf8(c.windowsForm)), QString::fromUtf8(c.qtForm));
    }
}
