/*
 * Applies the prize-level rules on top of the settings and the shared DrawState. Levels are found
 * by name through PrizeSettings, and quota and per-draw counts are parsed from setting texts. The
 * counters (next winner number, drawn counts, full marks, current quota, progress text) live in
 * DrawState and are moved here. select() runs when the selector text changes,
 * checkAvailableForDraw() before each draw, and recordWinner() after each winner, while forfeit
 * code calls refreshCurrentQuota().
 */
#include "draw/prize_levels.h"

#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/conversions.h"

#include <algorithm>

PrizeLevels::PrizeLevels(const PrizeSettings& settings, DrawState& state)
    : m_settings(settings), m_state(state) {}

int PrizeLevels::firstMatch(const QByteArray& text) const {
    return m_settings.firstLevelNamed(text);
}

bool PrizeLevels::isCompleted(const QByteArray& text) const {
    // Empty text is never complete, even when some level's name is empty.
    if (text.isEmpty())
        return false;
    // Unlike firstMatch, every level carrying the name is tested, so a later duplicate that is
    // full also makes the text complete.
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        if (m_settings.name(level) == text && m_state.fullMark(level) == quota(level))
            return true;
    return false;
}

// A quota such as "2.9" allows two winners: its whole part counts everywhere, so the level
// also completes at two.
int PrizeLevels::quota(int level) const {
    return conversions::truncToInt(conversions::textToNumber(m_settings.quota(level)));
}

int PrizeLevels::perDrawCount(int level) const {
    return conversions::textToInt(m_settings.perDraw(level));
}

DesignatedWinners PrizeLevels::designated(int level) const {
    return {m_settings.designated(level, 0), m_settings.designated(level, 1),
            m_settings.designated(level, 2)};
}

LevelSelection PrizeLevels::select(const QByteArray& text) {
    LevelSelection result;
    // For a complete level no state changes; the result only reports the current number and
    // progress line.
    if (isCompleted(text)) {
        result.refusal = draw_messages::levelUnavailable();
        result.nextWinnerNumber = m_state.nextWinnerNumber();
        result.progress = announce::progressLine(m_state.progressText());
        return result;
    }
    const int before = m_state.nextWinnerNumber();
    const int level = firstMatch(text);
    // Reset to 1, then resumed after the level's earlier winners. A drawnCount of 3 gives next
    // number 4, while a fresh level or unnamed text starts at 1.
    m_state.setNextWinnerNumber(1);
    if (level != 0 && m_state.drawnCount(level) > 0)
        m_state.setNextWinnerNumber(m_state.drawnCount(level) + 1);
    // The line always tells of the level now chosen, never of the one before; a text that
    // names no level has no line.
    m_state.setProgressText(
        level != 0 ? announce::progressText(text, std::max(0, m_state.drawnCount(level)))
                   : QByteArray());
    result.progressChanged = true;
    result.prizeName = text;
    if (level != 0) {
        result.pictureLevel = level;
        // Only a named level sets the quota; unnamed text keeps the previous level's quota.
        const int quotaBefore = m_state.currentQuota();
        m_state.setCurrentQuota(quota(level));
        result.currentQuotaChanged = quotaBefore != m_state.currentQuota();
    }
    result.nextWinnerNumber = m_state.nextWinnerNumber();
    // Compared with the value on entry, so the caller repaints only what moved.
    result.nextWinnerNumberChanged = before != result.nextWinnerNumber;
    result.progress = announce::progressLine(m_state.progressText());
    return result;
}

std::optional<DrawMessage> PrizeLevels::checkAvailableForDraw(const QByteArray& text) {
    // A complete level is refused before the empty-text check.
    if (isCompleted(text))
        return draw_messages::levelUnavailable();
    if (text.isEmpty())
        return draw_messages::noLevelChosen();
    // With quota 5 and next number 6, full mark becomes 5, which equals the quota. isCompleted
    // then refuses this level when it is selected again.
    if (m_state.nextWinnerNumber() > m_state.currentQuota()) {
        m_state.setFullMark(firstMatch(text), m_state.nextWinnerNumber() - 1);
        return draw_messages::levelComplete();
    }
    return std::nullopt;
}

DesignatedWinners PrizeLevels::currentDesignatedWinners(const QByteArray& text) const {
    const int level = firstMatch(text);
    return level != 0 ? designated(level) : DesignatedWinners{};
}

int PrizeLevels::currentPerDrawCount(const QByteArray& text) const {
    const int level = firstMatch(text);
    return level != 0 ? perDrawCount(level) : 0;
}

void PrizeLevels::refreshCurrentQuota(const QByteArray& text) {
    const int level = firstMatch(text);
    if (level != 0)
        m_state.setCurrentQuota(quota(level));
}

announce::ProgressLine PrizeLevels::recordWinner(const QByteArray& text) {
    // The drawn count is set to the winner's number rather than incremented. Number 3 makes
    // drawnCount 3, the progress line says 3, and the next number is 4.
    const int number = m_state.nextWinnerNumber();
    m_state.setDrawnCount(firstMatch(text), number); // no level: nothing to credit
    m_state.setProgressText(announce::progressText(text, number));
    m_state.setNextWinnerNumber(number + 1);
    return announce::progressLine(m_state.progressText());
}
