#include "platform/conversions.h"

#include "platform/text_codec.h"

#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace conv {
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
    const qsizetype begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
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
    const QByteArray number = s.mid(begin, end - begin);
    const double value = std::strtod(number.constData(), nullptr);
    return std::isfinite(value) ? value
                                : (value > 0 ? std::numeric_limits<double>::max()
                                             : -std::numeric_limits<double>::max());
}

int textToInt(const QByteArray& text) {
    return truncToInt(textToNumber(text));
}

QByteArray numberToText(int value) {
    return QByteArray::number(value);
}

QByteArray numberToText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return QByteArray(buffer);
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

} // namespace conv
