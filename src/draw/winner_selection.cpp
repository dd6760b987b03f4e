#include "draw/winner_selection.h"

#include "draw/draw_random.h"
#include "draw/draw_state.h"
#include "draw/masking.h"
#include "draw/participant_pool.h"
#include "draw/prize_settings.h"

WinnerSelection::WinnerSelection(ParticipantPool& pool, DrawRandom& random, DrawState& state,
                                 PrizeLevels& levels, const PrizeSettings& settings)
    : m_pool(pool), m_random(random), m_state(state), m_levels(levels), m_settings(settings) {}

PickOutcome WinnerSelection::pick(const QByteArray& levelName, int perDrawCount,
                                  const DesignatedWinners& designated, const RecordFn& record,
                                  const HasWonFn& hasWon) {
    PickOutcome outcome;
    for (int i = 1; i <= perDrawCount; ++i) {
        // A draw never starts on an empty pool; this only guards a caller that picks anyway.
        if (m_pool.isEmpty())
            break;
        m_random.seedRandom();
        const int index = m_random.randomInRange(1, m_pool.count()) - 1;

        PickedWinner winner;
        winner.number = m_state.nextWinnerNumber();
        const int quota = m_state.currentQuota();
        int slot = -1; // which designated winner takes this place, if any
        if (winner.number == quota - 2 && !designated[2].isEmpty())
            slot = 2;
        if (winner.number == quota - 1 && !designated[1].isEmpty())
            slot = 1;
        if (winner.number == quota && !designated[0].isEmpty())
            slot = 0;
        if (slot >= 0 && hasWon && hasWon(designated[slot]))
            slot = -1; // won this place before and gave it up: the place is drawn as usual
        winner.designated = slot >= 0;
        winner.entry = winner.designated ? designated[slot] : m_pool.entryAt(index);
        winner.display = masking::maskForDisplay(winner.entry, m_settings);

        const bool rowMode = m_settings.flag(PrizeSettings::Flag::RowMode);
        outcome.winnerLabel =
            announce::appendWinner(outcome.winnerLabel, winner.display, i == perDrawCount, rowMode);

        // Only a random pick leaves the pool: a designated winner was never in it, and the
        // entry drawn for their place stays.
        if (!winner.designated && !m_settings.flag(PrizeSettings::Flag::AllowRepeats))
            m_pool.removeAt(index);

        outcome.congratulation = announce::congratulation(levelName);
        if (record)
            record(winner);
        outcome.progress = m_levels.recordWinner(levelName);
        outcome.progressChanged = true;
        outcome.winners.append(winner);

        if (m_pool.isEmpty()) {
            outcome.poolExhausted = draw_messages::poolExhausted();
            break;
        }
        if (m_state.nextWinnerNumber() >= quota + 1)
            break;
    }
    if (!outcome.progressChanged)
        outcome.progress = announce::progressLine(m_state.progressText());
    return outcome;
}
