#pragma once

#include <cstdint>
#include <vector>

// Which slots of an append-only sequence are still alive, with the k-th alive slot found in
// O(log n). A Fenwick tree over 0/1 flags: removing a slot never moves the others, so a pool of
// a million entries loses a winner without copying anything.
class AliveIndex {
  public:
    void clear();
    void reserve(std::size_t slots);

    // Adds an alive slot at the end (amortised O(1)).
    void append();
    // Marks the slot dead. Returns false when it is out of range or already dead.
    bool kill(std::size_t slot);

    bool isAlive(std::size_t slot) const { return slot < m_alive.size() && m_alive[slot]; }
    std::size_t aliveCount() const { return m_aliveCount; }
    std::size_t slotCount() const { return m_alive.size(); }

    // The slot of the alive entry with the 0-based rank k (0 <= k < aliveCount()).
    std::size_t slotOfRank(std::size_t rank) const;

  private:
    // m_tree[i - 1] holds the number of alive slots in (i - lowbit(i), i], 1-based.
    std::vector<std::int32_t> m_tree;
    std::vector<std::uint8_t> m_alive;
    std::size_t m_aliveCount = 0;
    std::size_t m_topBit = 0; // highest power of two <= slotCount()
};
