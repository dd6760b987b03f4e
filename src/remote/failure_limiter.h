#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// Failed attempts per client address: after kMaxFailures failures within a minute, the address
// is refused for a minute. Times are milliseconds of a monotonic clock, given by the caller.
// The number of addresses remembered is bounded, so a flood of addresses cannot fill memory.
class FailureLimiter {
  public:
    static constexpr int kMaxFailures = 20;
    static constexpr qint64 kWindowMs = 60'000;
    static constexpr qint64 kBlockMs = 60'000;
    static constexpr int kMaxAddresses = 4096;

    // Whether the address is refused at this moment.
    bool isBlocked(const QByteArray& address, qint64 nowMs);
    // Counts a failure (a missing or wrong token); the one that reaches the limit blocks.
    void noteFailure(const QByteArray& address, qint64 nowMs);
    void clear() { m_addresses.clear(); }

  private:
    struct Record {
        QList<qint64> failures; // within the last window, oldest first
        qint64 blockedUntil = 0;
        qint64 lastSeen = 0;
    };
    void forgetOld(qint64 nowMs);

    QHash<QByteArray, Record> m_addresses;
};
