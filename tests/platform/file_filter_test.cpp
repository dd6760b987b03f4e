/*
 * Tests turning Windows-style filters, made of description and pattern pairs separated by "|",
 * into Qt filter strings, and completing a saved file name with a suffix. toQtFileFilter joins
 * semicolon-separated patterns with spaces and separates filters with ";;". filterSuffixes lists
 * each filter's suffixes, and withFilterSuffix uses that list to decide whether a chosen name
 * already ends in a known suffix.
 */
#include "platform/file_filter.h"

#include <gtest/gtest.h>

TEST(FileFilter, DescriptionAndPatternPairsBecomeQtFilters) {
    struct Case {
        const char* windowsForm;
        const char* qtForm;
    };
    // A description that already shows its patterns in parentheses is kept with the semicolons
    // turned into spaces. One without them gets " (patterns)" appended, without the space when the
    // description is empty.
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

TEST(FileFilter, ASavedNameKeepsAKnownSuffixOrGetsTheChosenFiltersSuffix) {
    const QString filter =
        QStringLiteral("文本文件(*.txt)|*.txt|Excel 工作簿(*.xlsx)|*.xlsx;*.xlsm|"
                       "所有文件|*");
    // A bare "*" pattern has no suffix, so the third filter's list is empty.
    EXPECT_EQ(filterSuffixes(filter), (QList<QStringList>{{"txt"}, {"xlsx", "xlsm"}, {}}));
    struct Case {
        const char* chosen;
        int filterIndex;
        const char* saved;
    };
    // Suffixes are compared without regard to case (".TXT" matches "txt") and against every
    // filter, not only the chosen one. An index with no filter adds nothing.
    const Case cases[] = {
        {"/d/结果", 1, "/d/结果.xlsx"},
        {"/d/结果.TXT", 1, "/d/结果.TXT"}, // a known suffix wins over the filter
        {"/d/结果.xlsm", 0, "/d/结果.xlsm"},
        {"/d/结果.2026", 0, "/d/结果.2026.txt"}, // a dot in the name is no suffix of ours
        {"/d/结果.2026", 2, "/d/结果.2026"},     // a filter without a suffix adds none
        {"/d/结果", 7, "/d/结果"},               // no such filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(withFilterSuffix(QString::fromUtf8(c.chosen), filter, c.filterIndex),
                  QString::fromUtf8(c.saved));
    }
}
