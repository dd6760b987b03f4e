/*
 * Keeps a per-address record of recent failure times and a block deadline; noteFailure fills and
 * trims it, isBlocked reads it, and forgetOld makes room when the address cap is reached.
 */
#include "remote/failure_limiter.h"

bool FailureLimiter::isBlocked(const QByteArray& address, qint64 nowMs) {
    const auto it = m_addresses.constFind(address);
    // The deadline is exclusive: an address blocked until 60000 is accepted again at 60000.
    return it != m_addresses.constEnd() && nowMs < it->blockedUntil;
}

void FailureLimiter::noteFailure(const QByteArray& address, qint64 nowMs) {
    if (!m_addresses.contains(address) && m_addresses.size() >= kMaxAddresses)
        forgetOld(nowMs);
    Record& record = m_addresses[address];
    record.lastSeen = nowMs;
    // Sliding window: with failures at 0 and 30000, a failure at 65000 drops the first, leaving
    // two after the append.
    while (!record.failures.isEmpty() && nowMs - record.failures.first() >= kWindowMs)
        record.failures.removeFirst();
    record.failures.append(nowMs);
    if (record.failures.size() >= kMaxFailures) {
        record.blockedUntil = nowMs + kBlockMs;
        // Cleared so that counting starts afresh once the block ends.
        record.failures.clear();
    }
}

// Drops the addresses that are neither blocked nor seen within the window; when every
// address is still live, the one seen longest ago goes, a blocked one last.
void FailureLimiter::forgetOld(qint64 nowMs) {
    for (auto it = m_addresses.begin(); it != m_addresses.end();) {
        if (nowMs >= it->blockedUntil && nowMs - it->lastSeen >= kWindowMs)
            it = m_addresses.erase(it);
        else
            ++it;
    }
    if (m_addresses.size() < kMaxAddresses)
        return;
    const auto sooner = [nowMs](const Record& a, const Record& b) {
        const bool aBlocked = nowMs < a.blockedUntil;
        const bool bBlocked = nowMs < b.blockedUntil;
        // Unblocked records come first, then the older lastSeen, so a blocked address is evicted
        // only when every remaining one is blocked.
        return aBlocked != bBlocked ? !aBlocked : a.lastSeen < b.lastSeen;
    };
    auto oldest = m_addresses.begin();
    for (auto it = m_addresses.begin(); it != m_addresses.end(); ++it) {
        if (sooner(*it, *oldest))
            oldest = it;
    }
    m_addresses.erase(oldest);
}
