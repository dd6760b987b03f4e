#pragma once

#include <QByteArray>
#include <array>

// The program-wide values of the draw: the counters of the eight prize levels, the number the
// next winner gets, the quota and per-draw count of the level being drawn, the rolling flag and
// the pause between two rolling refreshes. Levels are numbered 1..8; an index outside that
// range reads as 0 and is ignored on write.
class DrawState {
  public:
    static constexpr int kLevels = 8;

    int drawnCount(int level) const;
    void setDrawnCount(int level, int count);

    // Winners recorded for the level when a draw start was refused because the level was full;
    // while it equals the level's quota the level counts as completed.
    int fullMark(int level) const;
    void setFullMark(int level, int mark);

    // 0 before the pool is loaded, 1 after; then drawn count + 1 of the selected level.
    int nextWinnerNumber() const { return m_nextWinnerNumber; }
    void setNextWinnerNumber(int number) { m_nextWinnerNumber = number; }

    // Integer part of the quota of the level being drawn.
    int currentQuota() const { return m_currentQuota; }
    void setCurrentQuota(int quota) { m_currentQuota = quota; }

    // Winners the current draw picks.
    int perDrawCount() const { return m_perDrawCount; }
    void setPerDrawCount(int count) { m_perDrawCount = count; }

    bool rolling() const { return m_rolling; }
    void setRolling(bool rolling) { m_rolling = rolling; }

    // Milliseconds between two rolling refreshes; 0 or less means no pause.
    int scrollDelay() const { return m_scrollDelay; }
    void setScrollDelay(int milliseconds) { m_scrollDelay = milliseconds; }

    // The text of the progress line (code page), e.g. "一等奖 已抽取3名". Kept here because
    // the level selection, every winner and a forfeit all change it.
    const QByteArray& progressText() const { return m_progressText; }
    void setProgressText(const QByteArray& text) { m_progressText = text; }

  private:
    std::array<int, kLevels> m_drawnCount{};
    std::array<int, kLevels> m_fullMark{};
    int m_nextWinnerNumber = 0;
    int m_currentQuota = 0;
    int m_perDrawCount = 0;
    bool m_rolling = false;
    int m_scrollDelay = 0;
    QByteArray m_progressText;
};
