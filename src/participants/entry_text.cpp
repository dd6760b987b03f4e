/*
 * Cleans cell text into entry form in one pass. Invisible characters are dropped, and collected
 * when asked. Each run of blanks becomes one space, and blanks at either end vanish.
 * describeInvisible names a dropped character for the report.
 */
#include "participants/entry_text.h"

namespace entry_text {
namespace {

// Counts as blank: ASCII controls, space, DEL, C1 controls, and every character Qt counts as a
// space.
bool isBlank(char16_t c) {
    if (c < 0x80)
        return c <= 0x20 || c == 0x7F;
    return c <= 0x9F || QChar::isSpace(c);
}

} // namespace

bool isInvisible(char16_t c) {
    return c == 0xAD || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

void appendClean(QString& line, QStringView cell, QString* removed) {
    bool blankPending = false;
    bool any = false;
    for (const QChar ch : cell) {
        const char16_t c = ch.unicode();
        // Every invisible character is at 0xAD or above, so ASCII skips the lookup. A dropped
        // character leaves blankPending unchanged, so 'a' U+200B 'b' becomes 'ab'.
        if (c >= 0x80 && isInvisible(c)) {
            if (removed)
                removed->append(ch);
        } else if (isBlank(c)) {
            // A space is only owed after visible text in this cell: ' a  b ' appends 'a b', with
            // no space at either end.
            blankPending = any;
        } else {
            if (blankPending)
                line += u' ';
            blankPending = false;
            any = true;
            line += ch;
        }
    }
}

QString describeInvisible(QChar c) {
    const char* name = "不可见字符";
    switch (c.unicode()) {
    case 0x200B:
        name = "零宽空格";
        break;
    case 0x200C:
        name = "零宽不连字";
        break;
    case 0x200D:
        name = "零宽连字";
        break;
    case 0x2060:
        name = "零宽不换行";
        break;
    case 0xFEFF:
        name = "零宽不换行空格（BOM）";
        break;
    case 0xAD:
        name = "软连字符";
        break;
    default: {
        const char16_t u = c.unicode();
        if (u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            name = "文字方向标记";
    }
    }
    // Four zero-padded upper-case hex digits: 0xAD gives 'U+00AD'.
    const QString code = QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    return QStringLiteral("U+%1 %2").arg(code, QString::fromUtf8(name));
}

} // namespace entry_text
