/*
 * Maps the Chinese face names the program's designs use onto whichever CJK families are installed,
 * and makes the best installed sans family the application default. When no candidate family is
 * installed, neither the substitutions nor the default font change.
 */
#include "app/ui/cjk_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace cjk_fonts {
namespace {

// Installed families among the candidates, in the order given.
QStringList available(const QStringList& candidates) {
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : candidates) {
        // Matching ignores case, but the candidate's own spelling is what gets returned.
        if (installed.contains(family, Qt::CaseInsensitive))
            found << family;
    }
    return found;
}

} // namespace

void install() {
    const QStringList serif =
        available({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                   QStringLiteral("Noto Sans CJK SC")});
    const QStringList sans =
        available({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                   QStringLiteral("Noto Serif CJK SC")});
    const QStringList rounded =
        available({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    // The three lists share families in different orders, so each style prefers its closest
    // installed match and still falls back to another CJK face.
    const struct {
        const char* face;
        const QStringList& substitutes;
    } mapping[] = {{"宋体", serif},   {"新宋体", serif},    {"SimSun", serif},
                   {"幼圆", rounded}, {"YouYuan", rounded}, {"黑体", sans},
                   {"SimHei", sans},  {"微软雅黑", sans},   {"Microsoft YaHei", sans}};
    for (const auto& entry : mapping) {
        // A face with no installed candidate gets no substitution rather than an empty one.
        if (!entry.substitutes.isEmpty())
            QFont::insertSubstitutions(QString::fromUtf8(entry.face), entry.substitutes);
    }
    if (!sans.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamilies(sans);
        QApplication::setFont(font);
    }
}

} // namespace cjk_fonts
