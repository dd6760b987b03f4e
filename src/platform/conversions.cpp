#include "platform/conversions.h"

#include "platform/text_codec.h"

#include <QtGlobal>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace conversions {
namespace {

bool isLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// Full-width forms of the code page (A3 A1..A3 FE) mirror ASCII 0x21..0x7E. Only the characters
// that can take part in a number are mapped; everything else is left as it is.
char fullWidthToAscii(unsigned char lead, unsigned char trail) {
    if (lead != 0xA3 || trail < 0xA1 || trail > 0xFE)
        return 0;
    const char ascii = char(trail - 0x80);
    const bool numeric = (ascii >= '0' && ascii <= '9') || ascii == '+' || ascii == '-' ||
                         ascii == '.' || (ascii >= 'A' && ascii <= 'Z') ||
                         (ascii >= 'a' && ascii <= 'z');
    return numeric ? ascii : 0;
}

// The text with full-width number characters mapped to ASCII; other double-byte characters
// become a byte that cannot continue a number.
QByteArray normaliseForNumber(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isLeadByte(c) && i + 1 < text.size()) {
            const char ascii = fullWidthToAscii(c, static_cast<unsigned char>(text[i + 1]));
            out.append(ascii ? ascii : '\x01');
            ++i;
        } else {
            out.append(char(c));
        }
    }
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal magnitude of a number that from_chars found out of range: above 0 it overflowed,
// otherwise it underflowed. number is "[-]digits[.digits][e[+-]digits]".
long long decimalMagnitude(std::string_view number) {
    qsizetype i = number.starts_with('-') ? 1 : 0;
    long long magnitude = 0;
    bool seenNonZero = false;
    for (; i < qsizetype(number.size()) && isDigit(number[i]); ++i) {
        seenNonZero = seenNonZero || number[i] != '0';
        magnitude += seenNonZero ? 1 : 0;
    }
    if (!seenNonZero && i < qsizetype(number.size()) && number[i] == '.') {
        for (++i; i < qsizetype(number.size()) && number[i] == '0'; ++i)
            --magnitude;
    }
    const size_t e = number.find_first_of("eE");
    if (e == std::string_view::npos)
        return magnitude;
    size_t j = e + 1;
    const bool negative = number[j] == '-';
    if (number[j] == '+' || number[j] == '-')
        ++j;
    long long exponent = 0;
    for (; j < number.size(); ++j)
        exponent = std::min(exponent * 10 + (number[j] - '0'), 1000000LL); // saturates
    return negative ? magnitude - exponent : magnitude + exponent;
}

// Locale-independent: the desktop's locale (which Qt applies) never changes the point.
double parseNumber(std::string_view number) {
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc::result_out_of_range)
        return value;
    if (decimalMagnitude(number) <= 0)
        return 0.0;
    const double largest = std::numeric_limits<double>::max();
    return number.starts_with('-') ? -largest : largest;
}

int clampToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

double textToNumber(const QByteArray& text) {
    const QByteArray s = normaliseForNumber(text);
    qsizetype i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n'))
        ++i;
    // One optional sign; from_chars takes a minus only, so a plus is skipped.
    const bool plus = i < s.size() && s[i] == '+';
    if (plus)
        ++i;
    const qsizetype begin = i;
    if (!plus && i < s.size() && s[i] == '-')
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            end = j;
        }
    }
    return parseNumber(std::string_view(s.constData() + begin, size_t(end - begin)));
}

int textToInt(const QByteArray& text) {
    return truncToInt(textToNumber(text));
}

QByteArray numberToText(int value) {
    return QByteArray::number(value);
}

QByteArray numberToText(double value) {
    // to_chars with a precision writes exactly what printf's "%.13g" writes in the C locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 13);
    return QByteArray(buffer, result.ptr - buffer);
}

QByteArray boolToText(bool value) {
    return codec::cp(value ? "真" : "假");
}

int truncToInt(double value) {
    return clampToInt(std::trunc(value));
}

int floorToInt(double value) {
    return clampToInt(std::floor(value));
}

bool nearlyEqual(double a, double b) {
    return std::fabs(a - b) <= 0.0000001;
}

int textByteLength(const QByteArray& text) {
    return int(text.size());
}

QByteArray trimTrailingSpaces(const QByteArray& text) {
    // Scan forward so that a double-byte character whose second byte is A1 is never mistaken
    // for half of a full-width space.
    qsizetype keep = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isLeadByte(c) && i + 1 < text.size()) {
            const bool fullWidthSpace =
                c == 0xA1 && static_cast<unsigned char>(text[i + 1]) == 0xA1;
            i += 2;
            if (!fullWidthSpace)
                keep = i;
        } else {
            ++i;
            if (c != ' ')
                keep = i;
        }
    }
    return text.left(keep);
}

QByteArray replaceRange(const QByteArray& text, int start, int length,
                        const QByteArray& replacement) {
    const qsizetype size = text.size();
    const qsizetype position = qBound<qsizetype>(0, qsizetype(start < 1 ? 1 : start) - 1, size);
    QByteArray result = text;
    if (length > 0)
        result.remove(position, qMin<qsizetype>(length, size - position));
    result.insert(position, replacement);
    return result;
}

} // namespace conversions
