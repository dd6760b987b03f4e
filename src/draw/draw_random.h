#pragma once

#include <QtGlobal>

class Clock;

// The draw's own pseudo-random generator: a 32-bit linear congruential state whose output is
// folded with itself (state XOR state >> 15). The rolling display reseeds it once per refresh
// and the winner selection before every single winner.
class DrawRandom {
  public:
    explicit DrawRandom(Clock& clock);

    // Seeds from the millisecond clock. Two seeds in a row are never equal: when the clock has
    // not moved past the previous seed, the seed is the previous one + 1 (otherwise two winners
    // picked within one millisecond would get the same index).
    void seedRandom();
    // Seeds with the given value.
    void seedRandom(qint32 value);

    // An integer in [low, high]; low when high < low (the draw never asks for an empty range).
    int randomInRange(int low, int high);

    qint32 state() const { return m_state; }

  private:
    Clock& m_clock;
    qint32 m_state = 0;
    bool m_clockSeeded = false;
    quint32 m_lastClockSeed = 0;
};
