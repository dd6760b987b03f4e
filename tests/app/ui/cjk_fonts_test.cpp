/*
 * Checks that after cjk_fonts::install() each of three Chinese face names resolves, through
 * QFontInfo, to the installed family paired with it, and that the application's default font
 * resolves to the Simplified Chinese sans family. The test is skipped unless all three families
 * are installed.
 */
#include "app/ui/cjk_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(CjkFonts, DesignedFacesMapToInstalledSimplifiedChineseFonts) {
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QStringLiteral("Noto Sans CJK SC")) ||
        !installed.contains(QStringLiteral("Noto Serif CJK SC")) ||
        !installed.contains(QStringLiteral("WenQuanYi Zen Hei")))
        GTEST_SKIP() << "the CJK font packages are not installed";

    // install() is called only after the skip check, so a machine without the packages never calls
    // it.
    cjk_fonts::install();

    struct Case {
        const char* face;
        const char* installed;
    };
    const Case cases[] = {
        {"宋体", "Noto Serif CJK SC"}, {"幼圆", "WenQuanYi Zen Hei"}, {"黑体", "Noto Sans CJK SC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        QFont font(QString::fromUtf8(c.face));
        font.setPixelSize(40);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.installed));
    }
    // Text in the default face uses the Simplified Chinese forms, not the Japanese ones.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Noto Sans CJK SC"));
}
