// textToNumber reads numbers typed by hand (edit boxes, peizhi.a). Any bytes give a finite
// number; the integer reading is its truncation; a number written back reads the same to
// thirteen digits; full-width digits and signs read as their ASCII forms.
#include "fuzz_support.h"
#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

namespace {

// The code page's full-width form (A3 A1..A3 FE) of printable ASCII.
QByteArray toFullWidth(const QByteArray& ascii) {
    QByteArray out;
    for (const char c : ascii) {
        if (c >= 0x21 && c <= 0x7E) {
            out += char(0xA3);
            out += char(c + 0x80);
        } else {
            out += c;
        }
    }
    return out;
}

bool isAscii(const QByteArray& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = conversions::textToNumber(text);
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(conversions::textToInt(text) == conversions::truncToInt(value));
    FUZZ_CHECK(conversions::floorToInt(value) <= conversions::truncToInt(value) || value < 0);

    const double again = conversions::textToNumber(conversions::numberToText(value));
    FUZZ_CHECK(std::fabs(again - value) <= std::max(std::fabs(value) * 1e-12, 1e-300));

    if (isAscii(text))
        FUZZ_CHECK(conversions::textToNumber(toFullWidth(text)) == value);
    return 0;
}
