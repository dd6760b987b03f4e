#include "spreadsheet/xlsx_number_render.h"

#include "spreadsheet/xlsx_number_format.h"

#include <cmath>
#include <cstdio>

namespace xlsx_number_format {
namespace {

using Type = Token::Type;

QString groupThousands(const QString& digits) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return grouped;
}

// What a digit place prints when the number has no digit for it.
QString padOf(const QString& place) {
    return place == u"0" ? QStringLiteral("0") : place == u"?" ? QStringLiteral(" ") : QString();
}

// The texts the digit places of a run print, given the digits the run shows (right-aligned:
// the first place also takes every digit beyond the places).
QStringList fillRight(const QStringList& places, const QString& digits) {
    QStringList texts;
    const qsizetype n = places.size();
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype index = digits.size() - n + j;
        if (j == 0 && index > 0)
            texts.append(digits.left(index + 1));
        else
            texts.append(index >= 0 ? QString(digits[index]) : padOf(places[j]));
    }
    return texts;
}

// Decimal places print left to right; trailing zeros of "#" and "?" places drop or blank.
QStringList fillLeft(const QStringList& places, const QString& digits) {
    QStringList texts;
    for (qsizetype j = 0; j < places.size(); ++j)
        texts.append(digits.mid(j, 1));
    for (qsizetype j = places.size() - 1; j >= 0 && places[j] != u"0" && texts[j] == u"0"; --j)
        texts[j] = padOf(places[j]);
    return texts;
}

struct Layout {
    QStringList integerPlaces;
    QStringList decimalPlaces;
    QStringList exponentPlaces;
    QString exponentSign;
};

Layout layoutOf(const Section& section) {
    Layout layout;
    QStringList* places = &layout.integerPlaces;
    for (const Token& token : section.tokens) {
        if (token.type == Type::Point && places == &layout.integerPlaces) {
            places = &layout.decimalPlaces;
        } else if (token.type == Type::Exponent) {
            layout.exponentSign = token.text;
            places = &layout.exponentPlaces;
        } else if (token.type == Type::Digit) {
            places->append(token.text);
        }
    }
    return layout;
}

// The number (already without its sign) scaled and split into the text of each digit place.
struct Filled {
    QStringList integer;
    QStringList decimals;
    QStringList exponent;
    QString exponentSign;
};

Filled fillPlain(const Layout& layout, double value, bool grouping) {
    const Digits digits = decimalDigits(value, int(layout.decimalPlaces.size()));
    Filled filled;
    filled.decimals = fillLeft(layout.decimalPlaces, digits.fraction);
    if (grouping && !layout.integerPlaces.isEmpty()) {
        // The zero places set the least width; the separators go in the whole run.
        QString integer = digits.integer;
        const qsizetype zeros = layout.integerPlaces.count(QStringLiteral("0"));
        if (integer.size() < zeros)
            integer.prepend(QString(zeros - integer.size(), u'0'));
        filled.integer = QStringList(layout.integerPlaces.size(), QString());
        filled.integer[0] = groupThousands(integer);
    } else {
        filled.integer = fillRight(layout.integerPlaces, digits.integer);
    }
    return filled;
}

// Scientific: the mantissa keeps as many integer digits as the format has integer places
// ("0.00E+00": one); with "#" among them ("##0.0E+0") the exponent is a multiple of their
// count (engineering notation).
Filled fillScientific(const Layout& layout, double value) {
    const int places = std::max(1, int(layout.integerPlaces.size()));
    const bool engineering = layout.integerPlaces.contains(QStringLiteral("#"));
    int exponent = 0;
    if (value > 0) {
        const int magnitude = int(std::floor(std::log10(value)));
        exponent = engineering ? int(std::floor(double(magnitude) / places)) * places
                               : magnitude - (places - 1);
    }
    double mantissa = value / std::pow(10.0, exponent);
    const int decimals = int(layout.decimalPlaces.size());
    Digits digits = decimalDigits(mantissa, decimals);
    if (digits.integer.size() > places) { // rounding carried into one more digit
        exponent += engineering ? places : 1;
        mantissa = value / std::pow(10.0, exponent);
        digits = decimalDigits(mantissa, decimals);
    }
    Filled filled;
    filled.integer = fillRight(layout.integerPlaces, digits.integer);
    filled.decimals = fillLeft(layout.decimalPlaces, digits.fraction);
    filled.exponent = fillRight(layout.exponentPlaces, QString::number(std::abs(exponent)));
    filled.exponentSign = exponent < 0                  ? QStringLiteral("-")
                          : layout.exponentSign == u"+" ? QStringLiteral("+")
                                                        : QString();
    return filled;
}

} // namespace

QString renderNumber(const Section& section, double value, const QString& general) {
    value *= std::pow(100.0, section.percent) / std::pow(1000.0, section.scale);
    const Layout layout = layoutOf(section);
    const bool scientific = !layout.exponentSign.isEmpty();
    const Filled filled =
        scientific ? fillScientific(layout, value) : fillPlain(layout, value, section.grouping);
    QString text;
    qsizetype integer = 0, decimal = 0, exponent = 0;
    bool afterPoint = false, afterExponent = false;
    for (const Token& token : section.tokens) {
        switch (token.type) {
        case Type::Digit:
            text += afterExponent ? filled.exponent.value(exponent++)
                    : afterPoint  ? filled.decimals.value(decimal++)
                                  : filled.integer.value(integer++);
            break;
        case Type::Point:
            text += afterPoint || afterExponent ? QString() : QStringLiteral(".");
            afterPoint = true;
            break;
        case Type::Exponent:
            text += u'E' + filled.exponentSign;
            afterExponent = true;
            break;
        case Type::General:
            text += general;
            break;
        case Type::Slash:
            text += u'/';
            break;
        default:
            text += token.text;
        }
    }
    return text;
}

QString renderFraction(const Section& section, double value) {
    // "# ?/?", "# ??/??", "?/8": the digit places before the numerator's run give the whole
    // part; the denominator is the best one with as many digits as its places, or fixed.
    const qsizetype slash = [&] {
        for (qsizetype i = 0; i < section.tokens.size(); ++i)
            if (section.tokens[i].type == Type::Slash)
                return i;
        return qsizetype(-1);
    }();
    qsizetype numeratorStart = slash;
    while (numeratorStart > 0 && section.tokens[numeratorStart - 1].type == Type::Digit)
        --numeratorStart;
    bool hasWhole = false;
    for (qsizetype i = 0; i < numeratorStart; ++i)
        hasWhole = hasWhole || section.tokens[i].type == Type::Digit;
    QString fixed;
    int denominatorPlaces = 0;
    for (qsizetype i = slash + 1; i < section.tokens.size(); ++i) {
        const Token& t = section.tokens[i];
        if (t.type == Type::Digit && fixed.isEmpty())
            ++denominatorPlaces;
        else if (t.type == Type::Literal && t.text[0].isDigit() && denominatorPlaces == 0)
            fixed = t.text;
    }
    double whole = hasWhole ? std::floor(value) : 0;
    const double part = value - whole;
    long best = 1, bestNumerator = std::lround(part);
    if (!fixed.isEmpty()) {
        best = std::max(1L, fixed.toLong());
        bestNumerator = std::lround(part * double(best));
    } else {
        const long most = long(std::pow(10.0, std::max(1, denominatorPlaces))) - 1;
        double bestError = std::fabs(part - double(bestNumerator));
        for (long d = 2; d <= most && bestError > 0; ++d) {
            const long n = std::lround(part * double(d));
            const double error = std::fabs(part - double(n) / double(d));
            if (error < bestError - 1e-12)
                best = d, bestNumerator = n, bestError = error;
        }
    }
    if (hasWhole && bestNumerator == best)
        whole += 1, bestNumerator = 0;
    QString text;
    if (hasWhole && (whole > 0 || bestNumerator == 0))
        text += decimalDigits(whole, 0).integer.isEmpty() ? QStringLiteral("0")
                                                          : decimalDigits(whole, 0).integer;
    if (bestNumerator != 0 || !hasWhole)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("%1/%2").arg(bestNumerator).arg(best);
    return text;
}

} // namespace xlsx_number_format
