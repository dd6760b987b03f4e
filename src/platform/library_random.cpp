/*
 * Each nextInt advances the state once. seed sets the state from a given value or from the clock,
 * and the offset carries over between clock seeds.
 */
#include "platform/library_random.h"

#include "platform/clock.h"

#include <limits>

LibraryRandom::LibraryRandom(Clock& clock) : m_clock(clock) {}

void LibraryRandom::seed(std::optional<quint32> value) {
    if (value) {
        m_state = *value;
        return;
    }
    const auto tick = quint32(m_clock.tickCount());
    m_state = tick + m_offset;
    // The offset makes two seeds taken within the same millisecond differ.
    m_offset += ((tick + m_offset) % 256u) + 100u;
}

int LibraryRandom::nextInt(int min, int max) {
    if (min < 0)
        min = 0;
    if (max < 0)
        max = 0;
    if (min > max)
        std::swap(min, max);
    m_state = m_state * 214013u + 2531011u;
    // Only 15 bits are kept, so r is 0..32767 and a larger span never reaches its upper values.
    const quint32 r = (m_state >> 16) & 0x7FFFu;
    const qint64 span = qint64(max) - qint64(min) + 1;
    return int(min + qint64(r) % span);
}
