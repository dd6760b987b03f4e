#pragma once

#include "draw/announcement.h"

#include <QByteArray>
#include <QString>
#include <optional>

class DrawEngine;
class DrawState;

// A winner of the selected level gives the prize up: the level gets the place back, so its
// next draw picks one more winner who receives the freed winner number, and the forfeit is
// logged as a further line (the earlier result line stays, the pool is not touched). The
// forfeit acts on the level its text names, whatever level was drawn last: a level that was
// complete and refused at its selection still holds the counters of another level in the
// program-wide next winner number and current quota.
namespace forfeit {

// The input box that asks for the forfeiting person.
QString prompt();
QString title();

// Why no forfeit can be recorded for the level text (code page) right now, or nothing.
// Checked before the operator is asked for the name. level is the first level of that name
// (1..8), 0 when the text names none.
std::optional<QString> refusal(const DrawState& state, int level, const QByteArray& levelText);

struct Outcome {
    // The progress line after the forfeit: level + " 已抽取" + winners left + "名".
    announce::ProgressLine progress;
    // The level whose counters went back (1..8); 0 when the text names no level.
    int level = 0;
};

// Records the forfeit of name (code page, taken as entered) for the level text, in memory:
// the first level of that name keeps one winner less (drawn count and full mark), and the
// draw goes on with that level (next winner number and current quota), so its next draw
// yields exactly one more winner; for a text that names no level only the next winner number
// goes back by one. The forfeit line is appended to the results buffer; the caller writes
// the results file. Call only when refusal() gave nothing.
Outcome record(DrawEngine& engine, const QByteArray& levelText, const QByteArray& name);

} // namespace forfeit
