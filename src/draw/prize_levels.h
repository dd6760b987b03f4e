#pragma once

#include "draw/announcement.h"
#include "draw/draw_messages.h"

#include <QByteArray>
#include <array>
#include <optional>

class DrawState;
class PrizeSettings;

// The three designated winners of a level: [0] its last winner, [1] the second to last, [2]
// the third to last. Empty means none.
using DesignatedWinners = std::array<QByteArray, 3>;

// What choosing a level in the selector changed.
struct LevelSelection {
    // Set when the level is complete: nothing else changed.
    std::optional<DrawMessage> refusal;
    // The text for the prize-name label (the selector's text).
    QByteArray prizeName;
    // The level whose prize picture to show, 1..8; 0 when the text names no level.
    int pictureLevel = 0;
    // The progress line after the selection (its width is always recomputed).
    announce::ProgressLine progress;
    bool progressChanged = false;
    int nextWinnerNumber = 0;
    bool nextWinnerNumberChanged = false;
    bool currentQuotaChanged = false;
};

// The eight prize levels as the live settings define them, and the rules that move the draw
// state when a level is chosen, checked before a draw and credited with a winner. A level is
// identified by its name: the selector's text is compared byte for byte with the names of
// levels 1..8 and the first match counts. A level with an empty name does not exist.
class PrizeLevels {
  public:
    PrizeLevels(const PrizeSettings& settings, DrawState& state);

    // The first level 1..8 whose name equals text; 0 when none does.
    int firstMatch(const QByteArray& text) const;
    // True when any level of that name has reached its quota at a refused start (fullMark).
    bool isCompleted(const QByteArray& text) const;

    int quota(int level) const; // the whole part of the quota box's number
    int perDrawCount(int level) const;
    DesignatedWinners designated(int level) const;

    // The selector's text changed (a choice from the list or typing).
    LevelSelection select(const QByteArray& text);
    // The level checks before a draw; nothing when the draw may start. Only the "complete"
    // refusal changes state (it records the level's fullMark).
    std::optional<DrawMessage> checkAvailableForDraw(const QByteArray& text);
    // The designated winners and per-draw count of the level the text names (empty / 0 if none).
    DesignatedWinners currentDesignatedWinners(const QByteArray& text) const;
    int currentPerDrawCount(const QByteArray& text) const;
    // Sets the current quota from the level the text names; unchanged when none does.
    void refreshCurrentQuota(const QByteArray& text);
    // Credits the level with the next winner: drawn count, progress text, next winner number.
    announce::ProgressLine recordWinner(const QByteArray& text);

  private:
    const PrizeSettings& m_settings;
    DrawState& m_state;
};
