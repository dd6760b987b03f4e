/*
 * Cuts a 1-based, inclusive byte range out of an entry and puts the replacement in its place.
 * maskForDisplay feeds it the live mask options, and only when masking is switched on.
 */
#include "draw/masking.h"

#include "draw/prize_settings.h"
#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

namespace masking {

namespace {
// Integer part, kept in double so that absurd positions (1e20) clip instead of overflowing.
double integerPart(double value) {
    // Truncation goes toward zero, so -2.5 becomes -2, and NaN is treated as 0.
    return std::isnan(value) ? 0.0 : std::trunc(value);
}
} // namespace

QByteArray mask(const QByteArray& entry, const QByteArray& left, const QByteArray& right,
                const QByteArray& replacement) {
    const double l = conversions::textToNumber(left);
    const double r = conversions::textToNumber(right);
    const double start = integerPart(l);
    // With the default options left "4" and right "7" on "12345678901": start 4, count 4, position
    // 3. Bytes "4567" go and "****" goes in, giving "123****8901".
    const double count = integerPart(r - l + 1);
    const auto length = double(entry.size());
    // A start of 0 or below gives position 0. A start past the end gives the entry's length, so
    // the replacement is appended.
    const auto position = qsizetype(std::clamp(start - 1, 0.0, length));
    QByteArray result = entry;
    if (count >= 0)
        result.remove(position, qsizetype(std::min(count, length - double(position))));
    result.insert(position, replacement);
    return result;
}

QByteArray maskForDisplay(const QByteArray& entry, const PrizeSettings& settings) {
    if (!settings.flag(PrizeSettings::Flag::MaskEnabled))
        return entry;
    return mask(entry, settings.option(PrizeSettings::Option::MaskLeft),
                settings.option(PrizeSettings::Option::MaskRight),
                settings.option(PrizeSettings::Option::MaskChars));
}

} // namespace masking
