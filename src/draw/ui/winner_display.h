#pragma once

#include <QByteArray>

class DrawWindow;
struct PickOutcome;

// What a draw shows on the draw window: the rolling entries, the winners, the congratulation
// line and the progress line.
namespace winner_display {

// The progress line's text (code page); its width follows the text.
void setProgressText(DrawWindow& window, const QByteArray& text);
// The progress line is 11 pixels wide per byte of its text.
void fitProgressWidth(DrawWindow& window);

// A draw begins: the congratulation line is emptied and spans the screen, the winners hide.
void clearForDraw(DrawWindow& window);
// The congratulation line spans the screen (also when the draw then finds an empty pool).
void widenCongratulation(DrawWindow& window);
// One rolling refresh: the entries (code page) in a label of that height.
void showRolling(DrawWindow& window, const QByteArray& text, int height);
// The winners of a stop, the congratulation and the progress in the subtitle's colour.
void showWinners(DrawWindow& window, const PickOutcome& outcome);
// Paints the announcement at once, before the handler goes on.
void paintNow(DrawWindow& window);
// The level selector and the two buttons come to the front.
void raiseDrawControls(DrawWindow& window);

} // namespace winner_display
