#pragma once

#include <QByteArray>
#include <QList>

class DrawState;
class PrizeSettings;

// The prize levels as the operator's console lists them: one row per level that exists for
// the draw (a non-empty name), in level order. Designated winners appear as a count only; the
// console never sees their entries.
namespace console_levels {

struct Row {
    int level = 0;            // 1..8
    QByteArray name;          // code page
    int drawn = 0;            // winners drawn so far
    int quota = 0;            // winners in total
    int perDraw = 0;          // winners one draw picks
    int placesLeft = 0;       // quota - drawn, never below 0
    int designatedToCome = 0; // designated winners whose places are still to be drawn
};

QList<Row> rows(const PrizeSettings& settings, const DrawState& state);

// The level a clicker's "previous" key chooses: from the chosen level (1..8, 0 for none), the
// next one up the list (toward the special prize) that still has places; with none chosen, the
// lowest level that has places, where an evening usually starts. 0 when there is none.
int nextLevelUp(const QList<Row>& rows, int chosenLevel);

} // namespace console_levels
