#pragma once

#include <QtGlobal>
#include <limits>
#include <optional>

class Clock;

// The runtime library's random generator: a linear congruential generator
// (state * 214013 + 2531011 mod 2^32, output bits 16..30), seeded from the clock plus a running
// offset so that two seeds within the same millisecond differ.
class LibraryRandom {
  public:
    explicit LibraryRandom(Clock& clock);

    // With a value: seeds with it. Without: seeds with tickCount + offset, then the offset
    // grows by ((tick + offset) mod 256) + 100.
    void seed(std::optional<quint32> value = std::nullopt);

    // min + (r mod (max - min + 1)); negative bounds count as 0, either order; an omitted max
    // is the largest 32-bit integer.
    int nextInt(int min, int max = std::numeric_limits<int>::max());
    quint32 state() const { return m_state; }

  private:
    Clock& m_clock;
    quint32 m_state = 0;
    quint32 m_offset = 0;
};
