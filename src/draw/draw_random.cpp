#include "draw/draw_random.h"

#include "platform/clock.h"

#include <cmath>

DrawRandom::DrawRandom(Clock& clock) : m_clock(clock) {}

void DrawRandom::seedRandom() {
    const quint32 tick = quint32(m_clock.tickCount()); // a 32-bit millisecond counter
    quint32 seed = tick;
    // Compared modulo 2^32 so that the counter's wrap-around after 49 days still counts as
    // moving forward.
    if (m_clockSeeded && qint32(tick - m_lastClockSeed) <= 0)
        seed = m_lastClockSeed + 1;
    m_clockSeeded = true;
    m_lastClockSeed = seed;
    m_state = qint32(seed);
}

void DrawRandom::seedRandom(qint32 value) {
    m_state = value;
}

int DrawRandom::randomInRange(int low, int high) {
    m_state = qint32(quint32(m_state) * 214013u + 2531011u);
    const qint32 r = m_state ^ (m_state >> 15); // arithmetic shift: the top bit of r is 0
    const double span = double(high) - double(low) + 1.0;
    if (span < 1.0)
        return low;
    return low + int(std::fmod(double(r), span));
}
