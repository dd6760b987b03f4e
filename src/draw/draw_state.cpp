/*
 * Maps level numbers to array slots by subtracting one, so level 8 uses index 7. validLevel guards
 * every access, so level 0 or 9 never indexes past either array.
 */
#include "draw/draw_state.h"

namespace {
bool validLevel(int level) {
    return level >= 1 && level <= DrawState::kLevels;
}
} // namespace

int DrawState::drawnCount(int level) const {
    return validLevel(level) ? m_drawnCount[level - 1] : 0;
}

void DrawState::setDrawnCount(int level, int count) {
    if (validLevel(level))
        m_drawnCount[level - 1] = count;
}

int DrawState::fullMark(int level) const {
    return validLevel(level) ? m_fullMark[level - 1] : 0;
}

void DrawState::setFullMark(int level, int mark) {
    if (validLevel(level))
        m_fullMark[level - 1] = mark;
}
