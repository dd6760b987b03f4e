#pragma once

#include <atomic>

// How a long read reports how far it is and learns that the operator cancelled it. Both may
// be watched and set from another thread; either may be left out.
struct ReadControl {
    std::atomic<int>* percent = nullptr;       // 0..100, written as the read goes on
    const std::atomic<bool>* cancel = nullptr; // set: the read stops as soon as it can

    void report(int value) const {
        if (percent)
            percent->store(value, std::memory_order_relaxed);
    }
    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};
