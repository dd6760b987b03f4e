#pragma once

#include "draw/announcement.h"

#include <QByteArray>
#include <QString>
#include <optional>

class DrawEngine;
class DrawState;

// A winner of the selected level gives the prize up: the level gets the place back, so its
// next draw picks one more winner who receives the freed winner number, and the forfeit is
// logged as a further line (the earlier result line stays, the pool is not touched).
namespace forfeit {

// The input box that asks for the forfeiting person.
QString prompt();
QString title();

// Why no forfeit can be recorded for the level text (code page) right now, or nothing.
// Checked before the operator is asked for the name.
std::optional<QString> refusal(const DrawState& state, const QByteArray& levelText);

struct Outcome {
    // The progress line after the forfeit: level + " 已抽取" + winners left + "名".
    announce::ProgressLine progress;
    // The level whose counters went back (1..8); 0 when the text names no level.
    int level = 0;
    // Set when 抽奖结果.txt could not be rewritten (the file name and the reason); the forfeit
    // line stays in the results buffer and the next write carries it.
    std::optional<QString> writeError;
};

// Records the forfeit of name (code page, taken as entered) for the level text: the next
// winner number goes back by one; the first level of that name gets its full mark set to the
// winners it keeps and its drawn count lowered by one; the forfeit line is appended to the
// results and the results file rewritten. Call only when refusal() gave nothing.
Outcome record(DrawEngine& engine, const QByteArray& levelText, const QByteArray& name);

} // namespace forfeit
