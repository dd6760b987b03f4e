#pragma once

#include "draw/draw_messages.h"
#include "draw/draw_random.h"
#include "draw/draw_state.h"
#include "draw/participant_pool.h"
#include "draw/pool_loader.h"
#include "draw/prize_levels.h"
#include "draw/results_log.h"
#include "draw/winner_selection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class Clock;
class EventFolder;
class PrizeSettings;

// The outcome of the checks a draw start makes, in this order: the pool size (more than
// 1,000,000 entries ends the program), the level checks (complete level, no level chosen, level
// already full), and an empty pool. Only Ok lets the entries roll.
struct StartCheck {
    enum class Kind {
        Ok,
        TooManyEntries, // show the message, then end the program at once without saving
        Refused,        // a level refusal: show the message, the window stays idle
        EmptyPool // "没有抽奖数据 或 抽奖名单已经抽完！": show it, nothing is picked
    };
    Kind kind = Kind::Ok;
    std::optional<DrawMessage> message;

    bool ok() const { return kind == Kind::Ok; }
};

// One draw, as the draw window's controller runs it (texts are code-page bytes; levelText is the
// level as the operator chose or typed it):
//   StartCheck check = engine.startChecks(levelText);      // show check.message unless ok()
//   while rolling: label = engine.rollingText();           // every scroll delay
//   PickOutcome out = engine.pickWinnersToBuffer(levelText); // after the stop
//   show out.winnerLabel, out.congratulation, out.progress and paint them;
//   error = engine.writeDrawResults();
//   out.poolExhausted and the error as message boxes; play the end sound.
//
// The draw engine for the draw window: the pool, the level counters, the generator and the
// results log, answering every operation with plain values (messages, texts, winners) and never
// showing anything itself. Level and option values are read from the live prize settings at
// every call; the selector's text (code-page bytes) names the level.
class DrawEngine {
  public:
    DrawEngine(PrizeSettings& settings, const EventFolder& folder, Clock& clock,
               ResultsLog::Now now = {});
    ~DrawEngine();

    ParticipantPool& pool() { return m_pool; }
    DrawState& state() { return m_state; }
    DrawRandom& random() { return m_random; }
    PrizeLevels& levels() { return m_levels; }
    ResultsLog& results() { return m_results; }
    const PrizeSettings& settings() const { return m_settings; }

    // Pool loading, a chunk at a time: begin with the list file (the participant list, or the
    // progress file on resume), then continue until it answers true. The filter (designated
    // winners, repeats) is taken from the settings at the beginning. When the load is complete
    // the next winner number becomes 1. The progress file is the program's own and is read in
    // its code page; a participant list may be UTF-8 (see listEncoding()).
    void beginPoolLoad(const QString& path,
                       PoolLoader::Origin origin = PoolLoader::Origin::ParticipantList);
    bool continuePoolLoad(qint64 maxLines);
    int poolLoadPercent() const;
    void loadPool(const QString& path); // all at once
    // The encoding the last participant list was read in (the code page for any other source).
    text_encoding::Encoding listEncoding() const { return m_listEncoding; }

    // The selector's text changed.
    LevelSelection selectLevel(const QByteArray& levelText);
    // Start-up and the settings save: the current quota follows the selected level's quota box.
    void refreshCurrentQuota(const QByteArray& levelText) {
        m_levels.refreshCurrentQuota(levelText);
    }

    // The checks of a draw start. On Ok the draw's per-draw count and designated winners are
    // fixed for the picking that follows.
    StartCheck startChecks(const QByteArray& levelText);
    // The auto-stop timer's interval: seconds × 1000 unless the box holds exactly "0"; 0 means
    // no automatic stop.
    int autoStopIntervalMs() const;

    // One rolling refresh: reseeds from the clock and draws the entries to show.
    QByteArray rollingText(int perDrawCount, bool rowMode);
    QByteArray rollingText(); // the draw's per-draw count, the settings' row mode
    // The winner label's height while rolling: floor(point size × 1.8) per winner.
    int rollingLabelHeight(double fontPointSize) const;

    // Picks the draw's winners after the rolling stopped. Every winner is logged and the
    // results file rewritten at once, one winner at a time.
    PickOutcome pickWinners(const QByteArray& levelText);

    // The same in two steps, so that the window shows the winners before the disk is touched:
    // every winner enters the results buffer as it is picked, and writeDrawResults() then
    // replaces the results file once per winner, in order (each version atomically, without
    // waiting for the disk in between), and waits for the disk once at the end. Returns the
    // file name and the reason when the last version could not be written; the buffer keeps
    // everything and the next write carries it.
    PickOutcome pickWinnersToBuffer(const QByteArray& levelText);
    std::optional<QString> writeDrawResults();

  private:
    PrizeSettings& m_settings;
    DrawState m_state;
    DrawRandom m_random;
    ParticipantPool m_pool;
    PrizeLevels m_levels;
    ResultsLog m_results;
    WinnerSelection m_selection;
    std::unique_ptr<PoolLoader> m_loader;
    text_encoding::Encoding m_listEncoding = text_encoding::Encoding::CodePage;
    DesignatedWinners m_drawDesignated;
    QList<qsizetype> m_unwrittenVersions; // results buffer length after each picked winner
};
