#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

class DrawState;
class PrizeSettings;

// The draw as the network service tells it (GET /api/state and every live update): the levels
// with their counts, the chosen level, whether the entries roll, the last draw's winners, every
// result so far and the blackout. Only entries that have won ever appear, each as the show
// displays it (masked when masking is on): never the list, never a designated winner still to
// come, never the rolling entries.
namespace remote_state {

struct Show {
    QByteArray levelText;             // the level selector's text (code page)
    bool rolling = false;             // the entries roll
    bool blackout = false;            // the projector is black
    QList<QByteArray> currentWinners; // the last draw's winners, full entries, in order
};

QJsonObject build(const PrizeSettings& settings, const DrawState& state,
                  const QByteArray& resultsBuffer, const Show& show);
// The same as compact UTF-8 JSON.
QByteArray json(const PrizeSettings& settings, const DrawState& state,
                const QByteArray& resultsBuffer, const Show& show);

// The winner lines of a results text from the given count on (the winners of a draw that
// started when the text held `before` of them).
QList<QByteArray> winnersSince(const QByteArray& resultsBuffer, qsizetype before);
// How many winner lines a results text holds.
qsizetype winnerCount(const QByteArray& resultsBuffer);

} // namespace remote_state
