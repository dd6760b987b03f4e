#pragma once

#include <QByteArray>

class PrizeSettings;

// Hides a stretch of a winner's entry on screen (123****8901); the results log keeps the full
// entry. Positions count bytes of the code page, 1-based and inclusive.
namespace masking {

// Replaces bytes left..right of entry by replacement, inserted once whatever the number of
// bytes removed. left and right are number texts (non-numbers read as 0). The start is clipped
// to the entry (at or before the first byte: from the first byte; past the end: appended);
// when right < left - 1 nothing is removed and the replacement goes before position left.
QByteArray mask(const QByteArray& entry, const QByteArray& left, const QByteArray& right,
                const QByteArray& replacement);

// The entry as the winner label shows it: masked with the live settings when masking is on.
QByteArray maskForDisplay(const QByteArray& entry, const PrizeSettings& settings);

} // namespace masking
