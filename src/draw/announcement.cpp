/*
 * Builds the code-page texts shown after a draw: the winner label growing by one winner at a time,
 * the congratulation, and the progress line with its width.
 */
#include "draw/announcement.h"

#include "platform/conversions.h"
#include "platform/text_codec.h"

namespace announce {

QByteArray entrySeparator(bool rowMode) {
    return rowMode ? QByteArrayLiteral("    ") : QByteArrayLiteral("\r\n");
}

QByteArray appendWinner(const QByteArray& label, const QByteArray& display, bool lastOfDraw,
                        bool rowMode) {
    QByteArray text = label + display + entrySeparator(rowMode);
    // Row-mode example: label "A    " plus "B" plus four spaces gives "A    B    ", trimmed to "A
    // B" for the draw's last winner.
    if (lastOfDraw)
        text = conversions::trimTrailingSpaces(text);
    return text;
}

QByteArray congratulation(const QByteArray& levelName) {
    static const QByteArray prefix = codec::cp("恭喜：");
    return prefix + levelName;
}

ProgressLine progressLine(const QByteArray& text) {
    return {text, 11 * conversions::textByteLength(text)};
}

QByteArray progressText(const QByteArray& levelName, int drawn) {
    static const QByteArray middle = codec::cp(" 已抽取");
    static const QByteArray tail = codec::cp("名");
    return levelName + middle + conversions::numberToText(drawn) + tail;
}

} // namespace announce
