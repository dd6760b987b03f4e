#pragma once

#include "draw/announcement.h"
#include "draw/draw_messages.h"
#include "draw/prize_levels.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>

class DrawRandom;
class DrawState;
class ParticipantPool;
class PrizeSettings;

struct PickedWinner {
    QByteArray entry;   // the full entry, as the results log records it
    QByteArray display; // as the winner label shows it (masked when masking is on)
    int number = 0;     // the winner's number within the level
    bool designated = false;
};

// Everything one draw's picking changed, for the window to show.
struct PickOutcome {
    QList<PickedWinner> winners;
    // The winner label's new text (it is cleared first, so it is set even with no winner).
    QByteArray winnerLabel;
    // "恭喜：" + level name; empty when no winner was picked (the label keeps its text).
    QByteArray congratulation;
    // The progress line after the last winner; unchanged when no winner was picked.
    announce::ProgressLine progress;
    bool progressChanged = false;
    // "参与抽奖名单已经抽取完毕！" when the pool ran dry during this draw.
    std::optional<DrawMessage> poolExhausted;
    // Set when the results file could not be written after the last winner (the file name and
    // the reason). The results are still complete in memory and the next write retries.
    std::optional<QString> resultsWriteError;
    // The end sound plays once after every draw, however it ended.
    bool playEndSound = true;
};

// Picks one draw's winners one at a time: reseed, random index, the level's designated winners
// in its last three places (the random pick is still made), masking for the screen, removal from
// the pool unless repeats are allowed, and the level's counters. Stops early when the pool runs
// dry or the level has all its winners; winners picked before stay recorded.
class WinnerSelection {
  public:
    // Called for every winner before the level is credited: the results log records and
    // writes it here.
    using RecordFn = std::function<void(const PickedWinner&)>;
    // Whether an entry is already on record as a winner: a designated winner who is takes no
    // place again (after a forfeit freed the place they had won).
    using HasWonFn = std::function<bool(const QByteArray& entry)>;

    WinnerSelection(ParticipantPool& pool, DrawRandom& random, DrawState& state,
                    PrizeLevels& levels, const PrizeSettings& settings);

    PickOutcome pick(const QByteArray& levelName, int perDrawCount,
                     const DesignatedWinners& designated, const RecordFn& record,
                     const HasWonFn& hasWon = {});

  private:
    ParticipantPool& m_pool;
    DrawRandom& m_random;
    DrawState& m_state;
    PrizeLevels& m_levels;
    const PrizeSettings& m_settings;
};
