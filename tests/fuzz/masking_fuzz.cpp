// Masking takes its positions and replacement from peizhi.a. Any entry, positions and
// replacement give the entry's bytes before the start, the replacement once, then the entry's
// remaining bytes: nothing of the entry is duplicated or invented.
#include "draw/masking.h"
#include "fuzz_support.h"
#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const QByteArray left = input.piece(24);
    const QByteArray right = input.piece(24);
    const QByteArray replacement = input.piece(24);
    const QByteArray entry = input.rest();
    const QByteArray masked = masking::mask(entry, left, right, replacement);

    // Where the replacement goes: the left position, clipped to the entry.
    const double start = std::trunc(conversions::textToNumber(left));
    const auto position = qsizetype(std::clamp(start - 1, 0.0, double(entry.size())));
    const qsizetype removed = entry.size() + replacement.size() - masked.size();
    FUZZ_CHECK(removed >= 0 && removed <= entry.size() - position);
    FUZZ_CHECK(masked == entry.left(position) + replacement + entry.mid(position + removed));

    // How many bytes go: right - left + 1, none when that is below zero, at most the rest.
    const double count =
        std::trunc(conversions::textToNumber(right) - conversions::textToNumber(left) + 1);
    const double expected = std::clamp(count, 0.0, double(entry.size() - position));
    FUZZ_CHECK(double(removed) == expected);
    return 0;
}
