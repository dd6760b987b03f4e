#include "draw/alive_index.h"

namespace {
std::size_t lowBit(std::size_t i) {
    return i & (~i + 1);
}
} // namespace

void AliveIndex::clear() {
    m_tree.clear();
    m_alive.clear();
    m_aliveCount = 0;
    m_topBit = 0;
}

void AliveIndex::reserve(std::size_t slots) {
    m_tree.reserve(slots);
    m_alive.reserve(slots);
}

void AliveIndex::append() {
    const std::size_t i = m_tree.size() + 1; // 1-based position of the new slot
    // The new node covers (i - lowbit(i), i]: its own flag plus the nodes of its children,
    // which are already complete. Each node is a child exactly once, so appends cost O(1)
    // on average.
    std::int32_t sum = 1;
    const std::size_t stop = i - lowBit(i);
    for (std::size_t j = i - 1; j > stop; j -= lowBit(j))
        sum += m_tree[j - 1];
    m_tree.push_back(sum);
    m_alive.push_back(1);
    ++m_aliveCount;
    if (m_topBit * 2 <= i)
        m_topBit = m_topBit == 0 ? 1 : m_topBit * 2;
}

bool AliveIndex::kill(std::size_t slot) {
    if (!isAlive(slot))
        return false;
    m_alive[slot] = 0;
    --m_aliveCount;
    for (std::size_t i = slot + 1; i <= m_tree.size(); i += lowBit(i))
        --m_tree[i - 1];
    return true;
}

std::size_t AliveIndex::slotOfRank(std::size_t rank) const {
    // Binary lifting: find the largest position whose prefix count is <= rank; the slot after
    // it holds the (rank + 1)-th alive flag.
    std::size_t position = 0;
    std::size_t remaining = rank;
    for (std::size_t step = m_topBit; step != 0; step >>= 1) {
        const std::size_t next = position + step;
        if (next <= m_tree.size() && std::size_t(m_tree[next - 1]) <= remaining) {
            position = next;
            remaining -= std::size_t(m_tree[next - 1]);
        }
    }
    return position; // 0-based slot = 1-based position + 1 - 1
}
