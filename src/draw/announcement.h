#pragma once

#include <QByteArray>

// The texts the audience sees after a draw (code-page bytes): the winner label, the
// congratulation line and the progress line.
namespace announce {

// Between two winners: four spaces in row mode, CR LF in column mode.
QByteArray entrySeparator(bool rowMode);

// The winner label after one more winner. After the draw's last winner the text loses its
// trailing blanks (ASCII and full-width), so a row does not end in four spaces; a column keeps
// its final CR LF. A draw that ends early keeps the separator after its last winner.
QByteArray appendWinner(const QByteArray& label, const QByteArray& display, bool lastOfDraw,
                        bool rowMode);

// "恭喜：" + level name.
QByteArray congratulation(const QByteArray& levelName);

// The progress line and its width: 11 pixels per byte of the text.
struct ProgressLine {
    QByteArray text;
    int width = 0;

    bool operator==(const ProgressLine&) const = default;
};
ProgressLine progressLine(const QByteArray& text);
// level name + " 已抽取" + count + "名", e.g. "一等奖 已抽取3名".
QByteArray progressText(const QByteArray& levelName, int drawn);

} // namespace announce
