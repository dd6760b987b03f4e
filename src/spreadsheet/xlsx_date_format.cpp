/*
 * Renders a serial day number through the tokens of a date Section. formatDate checks the range,
 * then momentOf splits the serial into a calendar date, milliseconds of the day and a rounded
 * serial. It rounds at the precision of the seconds' decimals that secondDecimals finds first, so
 * each token reads the same Moment through datePart, timePart or amPm, or is copied as a literal.
 */
#include "spreadsheet/xlsx_format_section.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace xlsx_number_format {
namespace {

// The largest serial a spreadsheet shows as a date: 9999-12-31.
constexpr double kLastSerial = 2958465.99999;

struct Moment {
    QDate date;
    qint64 milliseconds = 0; // of the day
    double serial = 0;       // for elapsed time ([h], [m], [s])
};

// The decimals of the seconds the section shows (0..3).
int secondDecimals(const Section& section) {
    // The token is a point followed by zeros, at most ".000" as the parser reads it, so its length
    // less the point is the count.
    for (const Token& token : section.tokens)
        if (token.type == Token::Type::Date && token.text.startsWith(u'.'))
            return int(token.text.size() - 1);
    return 0;
}

Moment momentOf(double serial, bool date1904, int decimals) {
    const double unit = 86400.0 * std::pow(10.0, decimals);
    const qint64 ticks = qint64(std::llround(serial * unit));
    const qint64 ticksPerDay = qint64(unit);
    const qint64 days = ticks / ticksPerDay;
    // The 1900 system counts a 29 February 1900 that never was (serial 60): serials before
    // it are one day further on.
    const QDate base = date1904    ? QDate(1904, 1, 1)
                       : days < 61 ? QDate(1899, 12, 31)
                                   : QDate(1899, 12, 30);
    Moment moment;
    // With base 1899-12-31, serial 1 is 1900-01-01; from serial 61 on, base 1899-12-30 puts 61 on
    // 1900-03-01.
    moment.date = base.addDays(days);
    moment.milliseconds = (ticks % ticksPerDay) * 1000 / qint64(std::pow(10.0, decimals));
    moment.serial = double(ticks) / unit;
    return moment;
}

QString padded(qint64 value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

const char16_t* const kWeekdays[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};

QString datePart(const QString& code, const Moment& m) {
    const QLocale english(QLocale::English);
    // "yyy" counts as a four-digit year; any other run of y shows two digits, 2026 as "26".
    if (code == u"yyyy" || code == u"yyy")
        return padded(m.date.year(), 4);
    if (code.startsWith(u'y'))
        return padded(m.date.year() % 100, 2);
    if (code == u"m" || code == u"mm")
        return padded(m.date.month(), int(code.size()));
    if (code == u"mmm")
        return english.monthName(m.date.month(), QLocale::ShortFormat);
    if (code == u"mmmmm")
        return english.monthName(m.date.month()).left(1);
    if (code.startsWith(u"mmmm"))
        return english.monthName(m.date.month());
    if (code == u"d" || code == u"dd")
        return padded(m.date.day(), int(code.size()));
    if (code == u"ddd")
        return english.dayName(m.date.dayOfWeek(), QLocale::ShortFormat);
    if (code.startsWith(u"dddd"))
        return english.dayName(m.date.dayOfWeek());
    // Qt numbers Monday 1 to Sunday 7, so dayOfWeek() - 1 indexes kWeekdays from Monday; aaaa or
    // longer puts 星期 before the character.
    if (code == u"aaa")
        return QString::fromUtf16(kWeekdays[m.date.dayOfWeek() - 1]);
    if (code.startsWith(u"aaaa"))
        return QStringLiteral("星期") + QString::fromUtf16(kWeekdays[m.date.dayOfWeek() - 1]);
    return {};
}

QString timePart(const QString& code, const Moment& m, bool twelveHour) {
    const qint64 seconds = m.milliseconds / 1000;
    if (code.startsWith(u'h')) {
        qint64 hour = seconds / 3600;
        if (twelveHour)
            hour = hour % 12 == 0 ? 12 : hour % 12;
        return padded(hour, code.size() > 1 ? 2 : 1);
    }
    if (code.startsWith(u'M'))
        return padded(seconds / 60 % 60, code.size() > 1 ? 2 : 1);
    if (code.startsWith(u's'))
        return padded(seconds % 60, code.size() > 1 ? 2 : 1);
    if (code.startsWith(u'.'))
        return u'.' + padded(m.milliseconds % 1000, 3).left(code.size() - 1);
    // Elapsed time is the whole days of the rounded serial plus the seconds of the day: serial 1.5
    // gives 129600 s, so [h] shows 36; "[hh]" pads to 2.
    const qint64 total = qint64(std::floor(m.serial)) * 86400 + seconds;
    if (code.startsWith(u"[h"))
        return padded(total / 3600, int(code.size() - 2));
    if (code.startsWith(u"[m"))
        return padded(total / 60, int(code.size() - 2));
    return padded(total, int(code.size() - 2)); // [s]
}

QString amPm(const QString& code, const Moment& m) {
    const bool afternoon = m.milliseconds >= 12 * 3600 * 1000;
    if (code == u"上午/下午")
        return afternoon ? QStringLiteral("下午") : QStringLiteral("上午");
    if (code == u"A/P")
        return afternoon ? QStringLiteral("P") : QStringLiteral("A");
    return afternoon ? QStringLiteral("PM") : QStringLiteral("AM");
}

} // namespace

QString formatDate(const Section& section, double serial, bool date1904) {
    // Returns empty text for NaN, negative serials and those past the last date; the caller then
    // shows the plain number.
    if (!std::isfinite(serial) || serial < 0 || serial > kLastSerial)
        return {};
    const Moment moment = momentOf(serial, date1904, secondDecimals(section));
    QString text;
    for (const Token& token : section.tokens) {
        if (token.type == Token::Type::Literal) {
            text += token.text;
        } else if (token.type == Token::Type::AmPm) {
            text += amPm(token.text, moment);
        } else if (token.type == Token::Type::Date) {
            const QString& code = token.text;
            const bool time = code.startsWith(u'h') || code.startsWith(u'M') ||
                              code.startsWith(u's') || code.startsWith(u'.') ||
                              code.startsWith(u'[');
            text += time ? timePart(code, moment, section.twelveHour) : datePart(code, moment);
        }
    }
    return text;
}

} // namespace xlsx_number_format
